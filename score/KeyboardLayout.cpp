/*
 * Supplies the key names and black-key positions of the 88-key board and picks the sound clip for
 * a key press. The key lists are derived from the audio library's MIDI names, so board and clips
 * share one spelling.
 */
#include "score/KeyboardLayout.h"

#include <algorithm>
#include <cctype>

#include "platform/audio/NoteNames.h"

namespace {

std::vector<std::string> KeysWhere(bool black) {
    std::vector<std::string> out;
    for (int key = audio::kLowestKey; key <= audio::kHighestKey; ++key) {
        // A '#' in the name marks a black key; walking the MIDI keys upwards gives the rising
        // order.
        std::string name = audio::noteNameOfMidiKey(key);
        if ((name.find('#') != std::string::npos) == black)
            out.push_back(std::move(name));
    }
    return out;
}

bool Playable(std::string_view part) {
    for (std::string_view banned : {"$", "B#", "E#", "C#8"})
        if (part.find(banned) != std::string_view::npos)
            return false;
    return audio::midiKeyOfNoteName(part).has_value();
}

}  // namespace

const std::vector<std::string>& KeyboardLayout::fullStep88() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> keys = KeysWhere(false);
    return keys;
}

const std::vector<std::string>& KeyboardLayout::halfStep88() {
    static const std::vector<std::string> keys = KeysWhere(true);
    return keys;
}

// Index 3 gives 30 + 84 + 42 + 84 = 240; index 0 skips the loop and gives 30.
float KeyboardLayout::BlackKeyX88(int index) {
    static constexpr std::array<float, 5> gaps{84, 42, 84, 42, 42};
    float x = 30;
    for (int i = 1; i <= index; ++i)
        x += gaps[static_cast<size_t>((i - 1) % 5)];
    return x;
}

std::string KeyboardLayout::PressClip(std::string_view pitchString,
                                      const std::vector<std::string>& bubbleNames) {
    std::string clip = missClip;
    // An empty name would make the search text a bare "*", which matches nearly any bubble.
    if (pitchString.empty())
        return clip;
    const std::string wanted = std::string(pitchString) + "*";
    for (const std::string& name : bubbleNames) {
        std::string letters = name;
        // Octave digits are removed so that "C#" matches in any octave: "C#4*" becomes "C#*". The
        // unsigned char parameter keeps isdigit defined for bytes above 127.
        std::erase_if(letters, [](unsigned char c) { return std::isdigit(c); });
        if (letters.find(wanted) == std::string::npos)
            continue;
        std::string_view rest = name;
        while (!rest.empty()) {
            const size_t star = rest.find('*');
            const std::string_view part = rest.substr(0, star);
            if (Playable(part)) {
                clip = "Audio/88/" + std::string(part);
                // Leaves only the inner loop, so a later matching bubble can still replace the
                // clip.
                break;
            }
            if (star == std::string_view::npos)
                break;
            rest.remove_prefix(star + 1);
        }
    }
    return clip;
}

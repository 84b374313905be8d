#include "Pitch/PitchDsp.h"

#include <array>
#include <string_view>

namespace {

// Pitch classes counted from A, the lowest key of the piano.
constexpr std::array<std::string_view, 12> kSharpNames = {"A",  "A#", "B", "C",  "C#", "D",
                                                          "D#", "E",  "F", "F#", "G",  "G#"};
constexpr std::array<std::string_view, 12> kFlatNames = {"A",  "Bb", "B", "C",  "Db", "D",
                                                         "Eb", "E",  "F", "Gb", "G",  "Ab"};

}  // namespace

std::optional<std::string> PitchDsp::GetNoteName(int note, bool sharps, bool showOctave) {
    if (note < kMinMidiNote || note > kMaxMidiNote) {
        return std::nullopt;
    }
    const auto pitchClass = static_cast<std::size_t>((note - kMinMidiNote) % 12);
    std::string name(sharps ? kSharpNames[pitchClass] : kFlatNames[pitchClass]);
    if (showOctave) {
        name += std::to_string((note - 12) / 12);
    }
    return name;
}

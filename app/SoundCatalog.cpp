#include "app/SoundCatalog.h"

#include <array>

#include "platform/audio/NoteNames.h"

namespace app {
namespace {

using audio::pianoNote;
using audio::SoundEvent;
using audio::SoundRecipe;

constexpr std::string_view kPianoPrefix = "Audio/88/";
constexpr float kPianoHold = 1.5f;
constexpr float kPianoLength = 2.0f;  // the hold and the release

// General MIDI programs and drum keys used below.
constexpr int kCelesta = 8;
constexpr int kGlockenspiel = 9;
constexpr int kMusicBox = 10;
constexpr int kVibraphone = 11;
constexpr int kSquareLead = 80;
constexpr int kHiWoodBlock = 76;
constexpr int kHiBongo = 60;

SoundEvent tone(float start, float length, int key, int program, int velocity = 100) {
    return {start, length, key, velocity, program, false};
}

SoundRecipe drum(std::string file, int key) {
    return {std::move(file), {{0.f, 0.1f, key, 110, 0, true}}, 0.4f};
}

// Rising arpeggio of `notes` steps over a major chord from `root`.
std::vector<SoundEvent> arpeggio(int root, int notes, int program, float step) {
    constexpr std::array<int, 4> kChord = {0, 4, 7, 12};
    std::vector<SoundEvent> events;
    for (int i = 0; i < notes; ++i) {
        const int key = root + kChord[static_cast<std::size_t>(i % 4)] + 12 * (i / 4);
        events.push_back(tone(step * static_cast<float>(i), 0.4f, key, program));
    }
    return events;
}

// The children's tune "Twinkle, twinkle" at 100 beats a minute, soft, with a bass line:
// the music loop that plays behind the menus.
SoundRecipe backgroundMusic() {
    constexpr float kBeat = 0.6f;
    constexpr std::array<int, 14> kMelody = {60, 60, 67, 67, 69, 69, 67,
                                             65, 65, 64, 64, 62, 62, 60};
    constexpr std::array<int, 8> kBass = {48, 48, 53, 48, 53, 48, 43, 48};  // one a bar
    std::vector<SoundEvent> events;
    float t = 0.f;
    for (std::size_t i = 0; i < kMelody.size(); ++i) {
        const bool longNote = i == 6 || i == 13;
        const float length = longNote ? 2 * kBeat : kBeat;
        events.push_back(tone(t, length * 0.9f, kMelody[i] + 12, 0, 70));
        t += length;
    }
    for (std::size_t i = 0; i < kBass.size(); ++i) {
        events.push_back(
            tone(2 * kBeat * static_cast<float>(i), 2 * kBeat * 0.9f, kBass[i], 0, 55));
    }
    return {"background-music.wav", std::move(events), t};
}

std::optional<SoundRecipe> effectRecipe(std::string_view name) {
    if (name == "Audio/single-miss") {
        return SoundRecipe{
            "single-miss.wav",
            {tone(0.f, 0.12f, 52, kSquareLead, 90), tone(0.14f, 0.2f, 48, kSquareLead, 90)},
            0.5f};
    }
    // The Rhythm mode's beat is the metronome's click.
    if (name == "Audio/click" || name == "RhythmDrum1.mp3") {
        return drum("click.wav", kHiWoodBlock);
    }
    if (name == "RhythmDrum2.mp3") {
        return drum("rhythm-drum2.wav", kHiBongo);
    }
    if (name == "Audio/bubble-pop") {
        return SoundRecipe{"bubble-pop.wav", {tone(0.f, 0.15f, 84, kCelesta)}, 0.6f};
    }
    if (name == "Audio/bubble-pop-second") {
        return SoundRecipe{"bubble-pop-second.wav", {tone(0.f, 0.15f, 88, kMusicBox)}, 0.6f};
    }
    if (name == "Audio/second-entrance") {
        return SoundRecipe{"second-entrance.wav", arpeggio(84, 4, kGlockenspiel, 0.08f), 1.0f};
    }
    for (int combo = 20; combo <= 50; combo += 10) {
        if (name == "Audio/combo-" + std::to_string(combo)) {
            const int notes = combo / 10 + 2;  // a longer run for a longer combo
            return SoundRecipe{"combo-" + std::to_string(combo) + ".wav",
                               arpeggio(72, notes, kVibraphone, 0.09f),
                               0.09f * static_cast<float>(notes) + 0.8f};
        }
    }
    if (name == "Audio/background-music") {
        return backgroundMusic();
    }
    return std::nullopt;
}

SoundRecipe pianoRecipe(int key) {
    return {"88-" + audio::noteNameOfMidiKey(key) + ".wav",
            {pianoNote(key, 0.f, kPianoHold)},
            kPianoLength};
}

}  // namespace

std::optional<SoundRecipe> soundRecipe(std::string_view name) {
    if (name.starts_with(kPianoPrefix)) {
        if (const auto key = audio::midiKeyOfNoteName(name.substr(kPianoPrefix.size()))) {
            return pianoRecipe(*key);
        }
        return std::nullopt;
    }
    // The audition notes of the Rhythm mode are the piano keys of the same name.
    if (name == "C5.mp3" || name == "G4.mp3") {
        return pianoRecipe(*audio::midiKeyOfNoteName(name.substr(0, 2)));
    }
    return effectRecipe(name);
}

}  // namespace app

#include "Pitch/PitchDsp.h"

#include <array>
#include <cmath>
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

double PitchDsp::FractionalNote(float pitch) {
    return 12.0 * std::log2(static_cast<double>(pitch) / 55.0) + 33.0;
}

bool PitchDsp::InRange(float pitch) {
    return pitch >= kMinPitch && pitch <= kMaxPitch;
}

float PitchDsp::PitchToMidiNote(float pitch) {
    if (!InRange(pitch)) {
        return 0.0f;
    }
    return static_cast<float>(FractionalNote(pitch));
}

bool PitchDsp::PitchToMidiNote(float pitch, int& note, int& cents) {
    if (!InRange(pitch)) {
        note = 0;
        cents = 0;
        return false;
    }
    const double f = FractionalNote(pitch);
    note = static_cast<int>(f + 0.5);
    cents = static_cast<int>((note - f) * 100.0);
    return true;
}

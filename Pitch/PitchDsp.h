#pragma once

#include <optional>
#include <string>

// Conversions between MIDI note numbers and note texts.
class PitchDsp {
  public:
    // The piano's range, A0 to C8.
    static constexpr int kMinMidiNote = 21;
    static constexpr int kMaxMidiNote = 108;

    // "A0" .. "C8" (sharps) or "Bb0" .. (flats), the octave left off unless showOctave;
    // nothing outside the piano's range.
    static std::optional<std::string> GetNoteName(int note, bool sharps, bool showOctave);
};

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

    // The fractional MIDI note of a pitch in Hz (A4 = 440 Hz = 69); 0 outside 20 to 5000 Hz.
    static float PitchToMidiNote(float pitch);
    // The nearest note and the cents from the pitch up to it; false, with both 0, outside
    // 20 to 5000 Hz.
    static bool PitchToMidiNote(float pitch, int& note, int& cents);

  private:
    static constexpr float kMinPitch = 20.0f;
    static constexpr float kMaxPitch = 5000.0f;
    // False for NaN too.
    static bool InRange(float pitch);
    static double FractionalNote(float pitch);
};

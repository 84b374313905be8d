#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Result.h"

// Conversions between pitches, MIDI note numbers and note texts; an object of it is a
// time-domain pitch tracker: a coarse scan of candidate periods in 1/96-octave steps scored by
// the mean absolute difference of the signal and itself one period later (average magnitude
// difference, Ross et al., 1974), then a fine scan around the best of them in 0.5 % steps.
class PitchDsp {
  public:
    static constexpr double InverseLog2 = 3.32192809488736234787;  // 1 / log10(2)
    static constexpr int kCourseOctaveSteps = 96;
    static constexpr int kScanHiSize = 31;
    static constexpr float kScanHiFreqStep = 1.005f;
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

    // A tracker for pitches from minPitch to maxPitch Hz in blocks of at least two periods of
    // minPitch; refused for settings it cannot work with.
    static Result<PitchDsp> Create(double sampleRate, float minPitch, float maxPitch,
                                   float detectLevelThreshold);

    // The pitch in Hz of the first numSamples samples (samplesLo for the coarse scan,
    // samplesHi for the fine one; both may be the same signal), or 0: when neither buffer
    // reaches the detection level, when no period repeats closely enough, or when a buffer is
    // too short to hold a little more than two of the longest periods.
    float DetectPitch(std::span<const float> samplesLo, std::span<const float> samplesHi,
                      int numSamples);
    // 55 * 2^((note - 33) / 12) Hz; 0 below note 33 or above the tracker's maximum pitch.
    float MidiNoteToPitch(float note) const;

    float MinPitch() const { return m_minPitch; }
    float MaxPitch() const { return m_maxPitch; }
    int MinNote() const { return m_minNote; }
    int MaxNote() const { return m_maxNote; }

    // Four-point Hermite interpolation between y1 (x = 0) and y2 (x = 1).
    static float InterpolateHermite(float y0, float y1, float y2, float y3, float x);
    static float InterpolateLinear(float y0, float y1, float x);
    // Fills the buffer with a sine from startAngle (radians) on; returns the angle reached.
    static double CreateSineWave(std::span<float> buffer, float frequency, double sampleRate,
                                 float amplitude, double startAngle);

  private:
    static constexpr float kMinPitch = 20.0f;
    static constexpr float kMaxPitch = 5000.0f;
    // False for NaN too.
    static bool InRange(float pitch);
    static double FractionalNote(float pitch);

    PitchDsp(double sampleRate, float minPitch, float maxPitch, float detectLevelThreshold);
    float DetectPitchLo(std::span<const float> samplesLo, std::span<const float> samplesHi);
    float DetectPitchHi(std::span<const float> samplesHi, float coarsePitch);
    // The longest period in samples either scan compares.
    double LongestOffset() const;
    static bool LevelIsAbove(std::span<const float> samples, int numSamples, float level);
    // Sum of |x[i] - x[i + offset]| over the block, the later sample read between its
    // neighbours, divided by the sum of both magnitudes: 0 for a period, about 1 for none.
    float RatioAbsDiffLinear(std::span<const float> samples, double offset) const;
    float SumAbsDiffHermite(std::span<const float> samples, double offset) const;

    double m_sampleRate;
    float m_minPitch;
    float m_maxPitch;
    int m_minNote;
    int m_maxNote;
    float m_detectLevelThreshold;
    int m_blockLen44;  // the longest period in samples, and the length compared
    int m_blockLen14;
    int m_blockLen24;
    int m_blockLen34;
    int m_numCourseSteps;
    std::vector<float> m_pCourseFreq;
    std::vector<double> m_pCourseFreqOffset;
    std::vector<float> m_detectCurve;
    std::vector<float> m_peakBuf;
    std::vector<float> m_scanHiOffset;
};

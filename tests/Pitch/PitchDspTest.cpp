/*
 * Exercises the time-domain pitch tracker through its public calls: creation with checked
 * settings, note and pitch conversion, the interpolation helpers, sine generation and detection.
 * Create returns either a tracker or an error text, so the tests look at ok() before they use it.
 * The sine generator also supplies the detection tests with input, and a detected pitch of 0
 * stands for none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Pitch/PitchDsp.h"

namespace {

constexpr double kRate = 44100.0;

// An octave is 1200 cents and a semitone 100. A pitch of 0 gives minus infinity, so a missed note
// fails the tolerance check too.
double Cents(double pitch, double reference) {
    return 1200.0 * std::log2(pitch / reference);
}

TEST(PitchDspTracker, RefusesSettingsItCannotWorkWith) {
    struct Case {
        double sampleRate;
        float minPitch;
        float maxPitch;
        float level;
    };
    // Each case spoils one thing: the rate, the lower limit, the order of the limits, the upper
    // limit or the level. 20000 Hz is refused although it lies below half the sample rate. NaN
    // compares false with everything, so a check of the form "too small or too large" would let it
    // through.
    for (const Case& c :
         {Case{0, 50, 1600, 0.01f}, Case{-kRate, 50, 1600, 0.01f}, Case{kRate, 10, 1600, 0.01f},
          Case{kRate, 400, 400, 0.01f}, Case{kRate, 400, 300, 0.01f}, Case{kRate, 50, 20000, 0.01f},
          Case{kRate, 50, 1600, -1.0f}, Case{kRate, NAN, 1600, 0.01f}}) {
        const Result<PitchDsp> tracker =
            PitchDsp::Create(c.sampleRate, c.minPitch, c.maxPitch, c.level);
        EXPECT_FALSE(tracker.ok()) << c.sampleRate << " " << c.minPitch << " " << c.maxPitch;
        EXPECT_FALSE(tracker.error().empty());
    }
}

TEST(PitchDspTracker, NoteBoundsAndNotePitches) {
    const Result<PitchDsp> tracker = PitchDsp::Create(kRate, 50, 1600, 0.01f);
    ASSERT_TRUE(tracker.ok()) << tracker.error();
    // 50 Hz lies at note 31.35, 1600 Hz at 91.35: two notes in from either end.
    EXPECT_EQ(tracker->MinNote(), 33);
    EXPECT_EQ(tracker->MaxNote(), 89);
    EXPECT_EQ(tracker->MinPitch(), 50.0f);
    EXPECT_EQ(tracker->MaxPitch(), 1600.0f);
    EXPECT_FLOAT_EQ(tracker->MidiNoteToPitch(69), 440.0f);
    EXPECT_FLOAT_EQ(tracker->MidiNoteToPitch(33), 55.0f);
    // The lower limit is the lowest note, not the minimum pitch: 32.9 would be about 54.7 Hz,
    // above 50, and still gives 0.
    EXPECT_EQ(tracker->MidiNoteToPitch(32.9f), 0.0f);
    EXPECT_EQ(tracker->MidiNoteToPitch(92), 0.0f) << "above the maximum pitch";
}

TEST(PitchDspTracker, Interpolation) {
    // The four values sit at -1, 0, 1 and 2, and the last argument moves from the second to the
    // third, so 0 and 1 must return those two exactly.
    EXPECT_EQ(PitchDsp::InterpolateHermite(3, 1, 4, 1, 0), 1.0f);
    EXPECT_EQ(PitchDsp::InterpolateHermite(3, 1, 4, 1, 1), 4.0f);
    // Samples of x^2 at -1 .. 2: the curve is followed exactly between them.
    EXPECT_FLOAT_EQ(PitchDsp::InterpolateHermite(1, 0, 1, 4, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(PitchDsp::InterpolateHermite(0, 1, 4, 9, 0.5f), 2.25f);
    EXPECT_FLOAT_EQ(PitchDsp::InterpolateLinear(2, 6, 0.25f), 3.0f);
}

TEST(PitchDspTracker, SineWavesContinueFromTheAngleReached) {
    std::vector<float> whole(300);
    std::vector<float> first(100);
    std::vector<float> rest(200);
    const double end = PitchDsp::CreateSineWave(whole, 441.0f, kRate, 0.5f, 0.3);
    const double middle = PitchDsp::CreateSineWave(first, 441.0f, kRate, 0.5f, 0.3);
    EXPECT_DOUBLE_EQ(PitchDsp::CreateSineWave(rest, 441.0f, kRate, 0.5f, middle), end);
    // The angle comes back without being wrapped to one turn: 300 steps of 0.0628 from 0.3 end
    // near 19.15.
    EXPECT_NEAR(end, 0.3 + 300 * 2 * 3.14159265358979 * 441 / kRate, 1e-9);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        EXPECT_NEAR(whole[100 + i], rest[i], 1e-5f);
    }
    EXPECT_NEAR(first[0], 0.5f * std::sin(0.3f), 1e-6f);
}

TEST(PitchDspTracker, SinesAcrossItsRange) {
    Result<PitchDsp> tracker = PitchDsp::Create(kRate, 50, 1600, 0.01f);
    ASSERT_TRUE(tracker.ok());
    std::vector<float> block(4096);
    // One tracker reads all the tones in turn, so an earlier pitch must not colour the next.
    for (double hz : {52.0, 61.7, 98.0, 155.6, 261.63, 440.0, 622.3, 987.8, 1318.5, 1520.0}) {
        PitchDsp::CreateSineWave(block, static_cast<float>(hz), kRate, 0.3f, 0.0);
        const float pitch = tracker->DetectPitch(block, block, static_cast<int>(block.size()));
        EXPECT_NEAR(Cents(pitch, hz), 0.0, 5.0) << hz << " Hz read as " << pitch;
    }
}

TEST(PitchDspTracker, NothingWithoutAPitch) {
    Result<PitchDsp> tracker = PitchDsp::Create(kRate, 50, 1600, 0.01f);
    ASSERT_TRUE(tracker.ok());
    std::vector<float> quiet(4096);
    PitchDsp::CreateSineWave(quiet, 440.0f, kRate, 0.009f, 0.0);
    std::vector<float> noise(4096);
    std::uint32_t seed = 12345;
    for (float& x : noise) {
        // The unsigned product wraps at 32 bits by definition, which makes the noise the same on
        // every platform. The upper 24 bits fit a float exactly and map to -0.5 up to, but not
        // including, 0.5.
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f;
    }
    std::vector<float> loud(4096);
    PitchDsp::CreateSineWave(loud, 440.0f, kRate, 0.3f, 0.0);
    // Two periods of 50 Hz and a little more are needed.
    const int tooShort = 1700;
    struct Case {
        std::string what;
        const std::vector<float>& lo;
        const std::vector<float>& hi;
        int numSamples;
    };
    for (const Case& c :
         {Case{"below the level", quiet, quiet, 4096}, Case{"noise", noise, noise, 4096},
          Case{"too short", loud, loud, tooShort},
          Case{"more than the buffers hold", loud, loud, 5000},
          Case{"negative length", loud, loud, -1}}) {
        EXPECT_EQ(tracker->DetectPitch(c.lo, c.hi, c.numSamples), 0.0f) << c.what;
    }
    EXPECT_GT(tracker->DetectPitch(quiet, loud, 4096), 0.0f) << "either buffer may reach it";
}

}  // namespace

#include "tools/modeltrain/PianoSynthesis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using modeltrain::WindowCase;

constexpr int kSecond = 16000;

// The amplitude at a frequency over samples [from, from + count).
double Amplitude(const std::vector<float>& sound, double hertz, std::size_t from = 0,
                 std::size_t count = kSecond) {
    double re = 0.0, im = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / kSecond;
        re += sound[i] * std::cos(phase);
        im += sound[i] * std::sin(phase);
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(count);
}

// The strongest frequency within 4% of `near`, to 0.5 Hz.
double PeakNear(const std::vector<float>& sound, double near) {
    double best = near;
    double bestAmplitude = 0.0;
    for (double hertz = near * 0.96; hertz <= near * 1.04; hertz += 0.5) {
        const double amplitude = Amplitude(sound, hertz);
        if (amplitude > bestAmplitude) {
            bestAmplitude = amplitude;
            best = hertz;
        }
    }
    return best;
}

WindowCase Struck(int key, double onset, double duration) {
    WindowCase windowCase;
    windowCase.instrument.synthesised = true;
    windowCase.notes = {{key, 100, onset, duration}};
    return windowCase;
}

// A low string's upper partials lie sharp of the harmonics, the more the higher they are and
// the more the case stretches them; the fundamental stays in tune.
TEST(PianoSynthesisTest, PartialsAreStretchedAboveTheHarmonics) {
    const double c2 = 440.0 * std::pow(2.0, (36 - 69) / 12.0);
    WindowCase plain = Struck(36, 0.0, 1.0);
    WindowCase stretched = plain;
    stretched.stretch = 3.0f;
    const std::vector<float> sound = modeltrain::SynthesisePiano(plain, kSecond);
    const std::vector<float> more = modeltrain::SynthesisePiano(stretched, kSecond);
    EXPECT_NEAR(PeakNear(sound, c2), c2, 1.0);
    const double fifth = PeakNear(sound, 5 * c2);
    const double tenth = PeakNear(sound, 10 * c2);
    EXPECT_GT(fifth, 5 * c2 + 0.5);
    EXPECT_GT(tenth / (10 * c2), fifth / (5 * c2)) << "stretch grows with the partial";
    EXPECT_GT(PeakNear(more, 10 * c2), tenth + 2.0);
}

// A note struck before the window already sounds at its start; a note let go is damped.
TEST(PianoSynthesisTest, NotesSoundOnUntilLetGoAndAreThenDamped) {
    const double a4 = 440.0;
    const std::vector<float> early = modeltrain::SynthesisePiano(Struck(69, -0.3, 0.6), kSecond);
    const double start = Amplitude(early, a4, 0, 3200);
    EXPECT_GT(start, 0.01) << "sounding from the window's first sample";
    EXPECT_LT(Amplitude(early, a4, 8000, 3200), 0.01 * start) << "damped 0.2 s after 0.3 s";
    const std::vector<float> late = modeltrain::SynthesisePiano(Struck(69, 0.5, 0.4), kSecond);
    EXPECT_LT(Amplitude(late, a4, 0, 7200), 1e-6) << "silent before its onset";
    EXPECT_GT(Amplitude(late, a4, 8000, 3200), 0.01);
    EXPECT_EQ(late, modeltrain::SynthesisePiano(Struck(69, 0.5, 0.4), kSecond))
        << "the same case sounds the same";
}

}  // namespace

#include "tools/modeltrain/WindowCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using modeltrain::NoteEvent;
using modeltrain::WindowCase;
using modeltrain::WindowCaseGenerator;

constexpr int kKeys = 88;

// Root mean square of the last half second, after any filter has settled.
double SettledLevel(const std::vector<float>& audio) {
    double sum = 0.0;
    for (std::size_t i = audio.size() / 2; i < audio.size(); ++i) {
        sum += double{audio[i]} * audio[i];
    }
    return std::sqrt(sum / static_cast<double>(audio.size() / 2));
}

std::vector<float> Sine(double hertz) {
    std::vector<float> audio(16000);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        audio[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / 16000.0));
    }
    return audio;
}

TEST(SpoilRecordingTest, GainFiltersAndNoiseShapeTheSound) {
    struct Case {
        const char* name;
        WindowCase spoil;
        std::vector<float> sound;
        double low, high;  // expected settled level
    };
    WindowCase gain, lowCut, highCut, noise;
    gain.gain = 0.5f;
    lowCut.lowCutHz = 200.0f;
    highCut.highCutHz = 1000.0f;
    noise.gain = 0.0f;
    noise.noiseLevel = 0.1f;
    const double sineLevel = std::sqrt(0.5);
    const std::vector<Case> cases{
        {"gain", gain, Sine(440), 0.49 * sineLevel, 0.51 * sineLevel},
        {"low cut removes a constant", lowCut, std::vector<float>(16000, 1.0f), 0.0, 1e-3},
        {"low cut passes 2 kHz", lowCut, Sine(2000), 0.95 * sineLevel, 1.01 * sineLevel},
        {"high cut damps 6 kHz", highCut, Sine(6000), 0.0, 0.25 * sineLevel},
        {"high cut passes 100 Hz", highCut, Sine(100), 0.95 * sineLevel, 1.01 * sineLevel},
        {"noise", noise, Sine(440), 0.09, 0.11},
    };
    std::mt19937 random(1);
    for (Case c : cases) {
        modeltrain::SpoilRecording(c.spoil, c.sound, random);
        const double level = SettledLevel(c.sound);
        EXPECT_GE(level, c.low) << c.name;
        EXPECT_LE(level, c.high) << c.name;
    }
}

TEST(WindowCaseTest, KeyIsOnInTheFramesWhoseCentreItSoundsAt) {
    WindowCase windowCase;
    // Frame t is centred at t x 32 ms: from the centre of frame 3 to just past that of frame 5.
    windowCase.notes = {{69, 100, 3 * 0.032, 2 * 0.032 + 0.001}, {10, 100, 0.0, 1.0}};
    const auto labels = windowCase.FrameLabels();
    for (int t = 0; t < 32; ++t) {
        EXPECT_EQ(labels[t * kKeys + (69 - 21)], t >= 3 && t <= 5 ? 1.0f : 0.0f) << "frame " << t;
    }
    EXPECT_EQ(std::count(labels.begin(), labels.end(), 1.0f), 3)
        << "keys off the piano are dropped";
}

TEST(WindowCaseGeneratorTest, RepeatsForOneSeedAndStaysOnThePiano) {
    const std::vector<modeltrain::Instrument> instruments{{0, 0}, {1, 4}};
    WindowCaseGenerator first(instruments, 5);
    WindowCaseGenerator second(instruments, 5);
    int silentWindows = 0;
    for (int i = 0; i < 200; ++i) {
        const WindowCase a = first.Next();
        const WindowCase b = second.Next();
        ASSERT_EQ(a.notes.size(), b.notes.size());
        ASSERT_LE(a.notes.size(), 3u);
        silentWindows += a.notes.empty() ? 1 : 0;
        for (std::size_t n = 0; n < a.notes.size(); ++n) {
            EXPECT_EQ(a.notes[n].key, b.notes[n].key);
            EXPECT_GE(a.notes[n].key, 21);
            EXPECT_LE(a.notes[n].key, 108);
        }
        EXPECT_EQ(a.detuneCents, b.detuneCents);
        EXPECT_EQ(a.instrument.program, a.instrument.soundfont == 0 ? 0 : 4);
        EXPECT_EQ(a.instrument.soundfont, b.instrument.soundfont);
    }
    // About one in ten.
    EXPECT_GT(silentWindows, 5);
    EXPECT_LT(silentWindows, 40);
}

}  // namespace

#include "Pitch/OnsetFlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int kBlock = OnsetFlow::numSamples;
constexpr int kHop = 256;
constexpr float kRate = 16000.0f;

// 500 Hz at 16 000 Hz: one period is 32 samples, tiled exactly, so that a steady tone gives
// bit-identical blocks at this hop (a sine computed sample by sample jitters in its last bits,
// and the adaptive threshold follows even flux that small).
std::vector<float> ToneFrom(int start, int length) {
    constexpr int kPeriod = 32;
    std::vector<float> x(static_cast<std::size_t>(length), 0.0f);
    for (int i = start; i < length; ++i) {
        const int phase = (i - start) % kPeriod;
        x[static_cast<std::size_t>(i)] =
            0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * phase / kPeriod));
    }
    return x;
}

// Feeds the newest kBlock samples every kHop samples, as the recorder component does, and
// returns the blocks (0-based) that reported an onset.
std::vector<int> Onsets(OnsetFlow& flow, const std::vector<float>& signal) {
    std::vector<int> found;
    for (int b = 0; b * kHop + kBlock <= static_cast<int>(signal.size()); ++b) {
        std::vector<float> block(signal.begin() + b * kHop, signal.begin() + b * kHop + kBlock);
        if (flow.analyzeFlux(block, static_cast<float>(b * kHop) / kRate)) {
            found.push_back(b);
        }
    }
    return found;
}

int BlocksFor(int count) {
    return (count - 1) * kHop + kBlock;
}

// A microphone's hiss, some 54 dB below full scale.
std::vector<float> Hiss(unsigned seed, int length) {
    std::mt19937 random(seed);
    std::normal_distribution<float> hiss(0.0f, 0.002f);
    std::vector<float> x(static_cast<std::size_t>(length));
    for (float& sample : x) {
        sample = hiss(random);
    }
    return x;
}

TEST(OnsetFlow, NoteAfterSilenceIsOneOnsetTwoBlocksAfterItsPeak) {
    OnsetFlow flow;
    // The tone first fills a whole block at block 20; the first block that hears it is 17,
    // and its start passes the middle of block 18, where the flux peaks.
    const std::vector<float> signal = ToneFrom(20 * kHop, BlocksFor(60));
    EXPECT_EQ(Onsets(flow, signal), (std::vector<int>{18 + 2}));
}

// A note struck over a microphone's hiss stands far above the hiss's own flux; the hiss
// alone, whose flux wanders block by block, never reaches three times its mean.
TEST(OnsetFlow, NoteInHissIsOneOnsetAndTheHissAloneNone) {
    const std::vector<float> noise = Hiss(7, BlocksFor(160));
    OnsetFlow quiet;
    EXPECT_TRUE(Onsets(quiet, noise).empty());

    std::vector<float> noisyNote = ToneFrom(100 * kHop, BlocksFor(160));
    for (std::size_t i = 0; i < noisyNote.size(); ++i) {
        noisyNote[i] += noise[i];
    }
    OnsetFlow flow;
    const std::vector<int> found = Onsets(flow, noisyNote);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_GE(found[0], 97 + 2);
    EXPECT_LE(found[0], 100 + 2);
}

// Room noise that swells (a fan speeds up, someone moves near the microphone) is no note:
// hiss that steps up by half its level, 3.5 dB, reports nothing.
TEST(OnsetFlow, HissSwellingByHalfItsLevelIsNoOnset) {
    std::vector<float> noise = Hiss(11, BlocksFor(160));
    for (std::size_t i = 100 * kHop; i < noise.size(); ++i) {
        noise[i] *= 1.5f;
    }
    OnsetFlow flow;
    EXPECT_TRUE(Onsets(flow, noise).empty());
}

// A note that swells (a bow or a breath) is told once: its flux peaks again as it grows from
// a fifth of its level to the whole six blocks later.
TEST(OnsetFlow, NoteSwellingAfterItsStartIsOneOnset) {
    std::vector<float> swelling = ToneFrom(20 * kHop, BlocksFor(60));
    for (std::size_t i = 0; i < swelling.size(); ++i) {
        swelling[i] *= i < static_cast<std::size_t>(26 * kHop) ? 0.2f : 1.0f;
    }
    OnsetFlow flow;
    EXPECT_EQ(Onsets(flow, swelling), (std::vector<int>{18 + 2}));
}

TEST(OnsetFlow, SteadyToneHasNoOnsetAfterItsStart) {
    OnsetFlow flow;
    EXPECT_TRUE(Onsets(flow, ToneFrom(0, BlocksFor(80))).empty());
}

// A block is judged against the eight before it, so the first eight are never peaks: a note
// whose flux peaks in block 7 goes unreported, one that peaks in block 8 is reported at 10.
TEST(OnsetFlow, FirstEightBlocksAreNeverPeaks) {
    struct Case {
        int peak;
        std::vector<int> reported;
    };
    for (const Case& c : {Case{6, {}}, Case{7, {}}, Case{8, {10}}}) {
        SCOPED_TRACE(c.peak);
        OnsetFlow flow;
        EXPECT_EQ(Onsets(flow, ToneFrom((c.peak + 2) * kHop, BlocksFor(30))), c.reported);
    }
}

TEST(OnsetFlow, WrongSizedBlocksCountAsSilence) {
    OnsetFlow flow;
    for (int i = 0; i < 20; ++i) {
        std::vector<float> shortBlock(100, 0.5f);
        EXPECT_FALSE(flow.analyzeFlux(shortBlock, 0.0f));
        std::vector<float> empty;
        EXPECT_FALSE(flow.analyzeFlux(empty, 0.0f));
    }
}

// The history is trimmed at the 201st block; steps on either side of the trim report the
// note once, as far after its start as anywhere else.
TEST(OnsetFlow, TrimOfTheHistoryNeitherRepeatsNorDelaysAnOnset) {
    OnsetFlow alone;
    const std::vector<int> found = Onsets(alone, ToneFrom(20 * kHop, BlocksFor(60)));
    ASSERT_EQ(found.size(), 1u);
    const int delay = found[0] - 20;
    for (int reported = 196; reported <= 204; ++reported) {
        SCOPED_TRACE(reported);
        OnsetFlow flow;
        const int start = reported - delay;
        EXPECT_EQ(Onsets(flow, ToneFrom(start * kHop, BlocksFor(230))),
                  (std::vector<int>{reported}));
    }
}

}  // namespace

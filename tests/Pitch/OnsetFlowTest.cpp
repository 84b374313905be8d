#include "Pitch/OnsetFlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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

TEST(OnsetFlow, NoteAfterSilenceIsOneOnsetFourBlocksLate) {
    OnsetFlow flow;
    // The tone first fills a whole block at block 20; the first block that hears it is 17.
    const std::vector<float> signal = ToneFrom(20 * kHop, BlocksFor(60));
    const std::vector<int> found = Onsets(flow, signal);
    ASSERT_EQ(found.size(), 1u);
    // Each step tests the block four positions before the newest one.
    EXPECT_GE(found[0], 17 + 4);
    EXPECT_LE(found[0], 20 + 4);
}

TEST(OnsetFlow, SteadyToneHasNoOnsetAfterItsStart) {
    OnsetFlow flow;
    EXPECT_TRUE(Onsets(flow, ToneFrom(0, BlocksFor(80))).empty());
}

TEST(OnsetFlow, FirstEightBlocksNeverReport) {
    OnsetFlow flow;
    // Loud from block 2 on: blocks 0 to 7 cannot report it, block 8 (the ninth) is the first
    // that can.
    const std::vector<int> found = Onsets(flow, ToneFrom(2 * kHop + kBlock - 1, BlocksFor(12)));
    for (int b : found) {
        EXPECT_GE(b, 8);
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

// The history trim at the 201st block computes an old threshold again, so an onset found by
// the 200th block is reported a second time.
TEST(OnsetFlow, TrimOfTheHistoryRepeatsTheLastOnset) {
    OnsetFlow flow;
    const std::vector<int> alone = Onsets(flow, ToneFrom(20 * kHop, BlocksFor(60)));
    ASSERT_EQ(alone.size(), 1u);
    const int delay = alone[0] - 20;

    OnsetFlow trimmed;
    // Shift the same note so that block 199 (the 200th) reports it.
    const int start = 199 - delay;
    const std::vector<int> found = Onsets(trimmed, ToneFrom(start * kHop, BlocksFor(230)));
    EXPECT_EQ(found, (std::vector<int>{199, 200}));
}

}  // namespace

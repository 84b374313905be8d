/*
 * Trains very small networks from short plans and checks the trainer's results: repeatable
 * weights, refused plans, failures reported as text, and the rate of exactly named windows. Most
 * tests fill in a plan, hand the trainer its renderers and a feature function, and look at the
 * returned network, which is empty on failure with the reason in the error. The last test bypasses
 * training and sets a network's weights by hand, so the expected rates can be worked out.
 */
#include "tools/modeltrain/ModelTrainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using modeltrain::FrameNetwork;
using modeltrain::ModelTrainer;
using modeltrain::NoteRenderer;

// Not the detector's front end (the trainer is given that), only something that depends on
// the sound: each frame's band b holds the decibels of the frame's samples at stride b + 1.
std::vector<float> StandInFeatures(std::span<const float> audio) {
    std::vector<float> features(FrameNetwork::kFrames * FrameNetwork::kBands);
    for (int t = 0; t < FrameNetwork::kFrames; ++t) {
        for (int b = 0; b < FrameNetwork::kBands; ++b) {
            // Starting above zero keeps the logarithm finite: a silent frame gives 10 *
            // log10(1e-10) = -100 dB.
            double sum = 1e-10;
            // Frame t covers samples 500t to 500t + 499, so the audio must hold at least kFrames *
            // 500 of them. Band 0 sums all 500, band 1 every second one, 250 in all.
            for (int i = t * 500; i < t * 500 + 500; i += b + 1) {
                sum += double{audio[i]} * audio[i];
            }
            features[t * FrameNetwork::kBands + b] = static_cast<float>(10.0 * std::log10(sum));
        }
    }
    return features;
}

TEST(ModelTrainerTest, SamePlanGivesTheSameNetwork) {
    modeltrain::TrainingPlan plan;
    plan.windows = 4;
    plan.epochs = 2;
    plan.hidden = 8;
    plan.batchFrames = 32;
    plan.validationWindows = 2;

    // Each run from a newly opened renderer, as each run of the training program is.
    const auto train = [&](const std::function<void(const modeltrain::EpochReport&)>& progress) {
        std::string error;
        auto renderer = NoteRenderer::Open("/usr/share/sounds/sf2/FluidR3_GM.sf2", error);
        // A fatal assertion can't be used here, because it returns nothing and this lambda returns
        // a result.
        EXPECT_NE(renderer, nullptr) << error;
        // The trainer gets a plain pointer while the lambda keeps ownership, so the renderer lives
        // until training has ended.
        return ModelTrainer({renderer.get()}, StandInFeatures).Train(plan, progress);
    };
    std::vector<float> losses;
    std::vector<float> rates;
    const auto first = train([&](const modeltrain::EpochReport& report) {
        losses.push_back(report.loss);
        rates.push_back(report.exactRate);
    });
    const auto second = train([](const modeltrain::EpochReport&) {});
    ASSERT_TRUE(first.network && second.network) << first.error;
    // One report arrives per epoch, and the plan has two.
    EXPECT_EQ(losses.size(), 2u);
    ASSERT_EQ(rates.size(), 2u);
    // A rate that was not measured would be -1, as for the empty input in the last test, so the
    // lower bound shows that the validation windows were used.
    EXPECT_GE(rates[1], 0.0f) << "measured on the validation windows";
    EXPECT_LE(rates[1], 1.0f);
    // Compared without tolerance: the same plan must reproduce the weights exactly, not just
    // closely.
    EXPECT_EQ(first.network->hiddenWeights, second.network->hiddenWeights);
    EXPECT_EQ(first.network->keyBias, second.network->keyBias);
}

TEST(ModelTrainerTest, PlanNamingASoundfontNotOpenIsRefused) {
    modeltrain::TrainingPlan plan;
    plan.instruments = {{0, 0}, {1, 0}};
    // The only renderer given is null, so the plan must come back with an error and without a
    // network before anything tries to render.
    const auto result =
        ModelTrainer({nullptr}, StandInFeatures).Train(plan, [](const modeltrain::EpochReport&) {});
    EXPECT_FALSE(result.network);
    EXPECT_NE(result.error.find("soundfont"), std::string::npos) << result.error;
}

// The trainer's own piano needs no soundfont; a network with context trains on it too.
TEST(ModelTrainerTest, SynthesisedPianoTrainsWithoutASoundfont) {
    modeltrain::TrainingPlan plan;
    plan.windows = 3;
    plan.epochs = 1;
    plan.hidden = 4;
    plan.context = 1;
    plan.validationWindows = 1;
    plan.instruments = {modeltrain::Instrument{.synthesised = true}};
    const auto result =
        ModelTrainer({}, StandInFeatures).Train(plan, [](const modeltrain::EpochReport&) {});
    ASSERT_TRUE(result.network) << result.error;
    // The plan's context has to reach the network that is built from it.
    EXPECT_EQ(result.network->context(), 1);
}

TEST(ModelTrainerTest, FrontEndGivingNoFeaturesIsAFailure) {
    std::string error;
    auto renderer = NoteRenderer::Open("/usr/share/sounds/sf2/FluidR3_GM.sf2", error);
    ASSERT_NE(renderer, nullptr) << error;
    modeltrain::TrainingPlan plan;
    plan.windows = 1;
    const auto result = ModelTrainer({renderer.get()}, [](std::span<const float>) {
                            // An empty feature vector is reported by its size, and training stops
                            // with an error instead of reading values that aren't there.
                            return std::vector<float>{};
                        }).Train(plan, [](const modeltrain::EpochReport&) {});
    EXPECT_FALSE(result.network);
    EXPECT_NE(result.error.find("gave 0 values"), std::string::npos) << result.error;
}

TEST(ModelTrainerTest, ExactRateCountsWindowsWhoseKeysAreNamedExactly) {
    // Three windows: nothing played, then A4 (key 48) in frame 10 only, twice.
    constexpr int kWindow = FrameNetwork::kFrames * FrameNetwork::kBands;
    constexpr int kLabels = FrameNetwork::kFrames * FrameNetwork::kKeys;
    const std::vector<float> frames(3 * kWindow, -0.5f);
    std::vector<float> labels(3 * kLabels, 0.0f);
    // Labels lie window by window, then frame by frame, then key by key, so this is the second
    // window's frame 10. Key 48 is MIDI note 69, counted from the piano's lowest note, 21.
    labels[kLabels + 10 * FrameNetwork::kKeys + 48] = 1.0f;
    labels[2 * kLabels + 10 * FrameNetwork::kKeys + 48] = 1.0f;

    std::mt19937 random(1);
    FrameNetwork network(4, random);
    // With zero weights the frames no longer matter, and each key's score follows from its bias
    // alone: far down at -10, far up at 10.
    std::fill(network.keyWeights.begin(), network.keyWeights.end(), 0.0f);
    std::fill(network.keyBias.begin(), network.keyBias.end(), -10.0f);
    // Nothing is named, which is right for the empty window only: 1 of 3.
    EXPECT_FLOAT_EQ(ModelTrainer::ExactRate(network, frames, labels), 1.0f / 3) << "silent";
    network.keyBias[48] = 10.0f;
    // A4 is now named in every frame though labelled in one, and both its windows still count:
    // keys are compared per window, not per frame. Only the empty window is wrong, so 2 of 3.
    EXPECT_FLOAT_EQ(ModelTrainer::ExactRate(network, frames, labels), 2.0f / 3) << "A4 always";
    network.keyBias[50] = 10.0f;
    // One extra key spoils every window; there is no credit for a partly right answer.
    EXPECT_FLOAT_EQ(ModelTrainer::ExactRate(network, frames, labels), 0.0f) << "an extra key";
    // Without windows there is no rate, and -1 lies outside the range of real ones.
    EXPECT_EQ(ModelTrainer::ExactRate(network, {}, {}), -1.0f);
}

}  // namespace

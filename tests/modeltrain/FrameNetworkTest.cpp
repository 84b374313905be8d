#include "tools/modeltrain/FrameNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/jobs/ThreadPool.h"
#include "platform/nn/TfLiteRuntime.h"
#include "tools/modeltrain/FrameNetworkTrainer.h"

namespace {

using modeltrain::FrameNetwork;
using modeltrain::FrameNetworkTrainer;

constexpr int kBands = FrameNetwork::kBands;
constexpr int kKeys = FrameNetwork::kKeys;
constexpr int kFrames = FrameNetwork::kFrames;

// A window of log-mel values as the front end gives them: up to 80 dB below its top.
std::vector<float> Window(std::mt19937& random) {
    std::uniform_real_distribution<float> decibels(-61.0f, 19.0f);
    std::vector<float> window(kFrames * kBands);
    for (float& value : window) {
        value = decibels(random);
    }
    return window;
}

// The model file must compute what the trainer's network computes, for a frame alone and for a
// frame with its neighbours (where the edges of the window count as silence).
TEST(FrameNetworkTest, ModelFileComputesWhatTheNetworkComputes) {
    for (const int context : {0, 1, 2}) {
        std::mt19937 random(2);
        FrameNetwork network(32, random, context);
        for (float& bias : network.hiddenBias) {
            bias = std::uniform_real_distribution<float>(-0.5f, 0.5f)(random);
        }
        const tflite_writer::WrittenModel model = network.WriteModel("frame network test");
        ASSERT_EQ(model.error, "");
        const std::vector<float> window = Window(random);

        nn::CreatedInterpreter created = nn::TfLiteRuntime().CreateInterpreter(model.bytes, {});
        ASSERT_TRUE(created.status.ok()) << created.status.message();
        nn::Interpreter& interpreter = *created.interpreter;
        ASSERT_TRUE(interpreter.ResizeInput(std::vector{1, kBands, kFrames, 1}).ok());
        ASSERT_TRUE(interpreter.AllocateTensors().ok());
        ASSERT_TRUE(interpreter.CopyToInput(window).ok());
        ASSERT_TRUE(interpreter.Invoke().ok());
        std::vector<float> scores(kFrames * kKeys);
        ASSERT_TRUE(interpreter.CopyFromOutput(scores).ok());

        const std::vector<float> expected = network.Scores(FrameNetwork::ScaleWindow(window));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_NEAR(scores[i], expected[i], 2e-5f)
                << "context " << context << ", element " << i;
        }
    }
}

TEST(FrameNetworkTest, FrameSeesItsNeighboursAndSilenceBeyondTheEdges) {
    std::mt19937 random(3);
    const FrameNetwork network(4, random, 2);
    ASSERT_EQ(network.inputWidth(), 5 * kBands);
    std::vector<float> window(kFrames * kBands);
    for (int t = 0; t < kFrames; ++t) {
        std::fill_n(window.begin() + t * kBands, kBands, -static_cast<float>(t) / 100.0f);
    }
    std::vector<float> rows;
    network.AppendInput(window, 1, rows);
    network.AppendInput(window, 30, rows);
    ASSERT_EQ(rows.size(), 2u * network.inputWidth());
    // Frame 1: a frame before the window, then frames 0 to 3; frame 30: frames 28 to 31, then
    // one after the window.
    const std::vector<float> expected{
        FrameNetwork::kSilence, 0.0f, -0.01f, -0.02f, -0.03f, -0.28f, -0.29f, -0.30f, -0.31f,
        FrameNetwork::kSilence};
    for (std::size_t block = 0; block < expected.size(); ++block) {
        EXPECT_FLOAT_EQ(rows[block * kBands], expected[block]) << "block " << block;
        EXPECT_FLOAT_EQ(rows[block * kBands + kBands - 1], expected[block]) << "block " << block;
    }
}

// A task a small per-frame network can learn: the even keys sound when the low bands are loud.
void ToyBatch(std::mt19937& random, int rows, std::vector<float>& frames,
              std::vector<float>& labels) {
    std::bernoulli_distribution loud(0.5);
    frames.assign(static_cast<std::size_t>(rows) * kBands, -0.8f);
    labels.assign(static_cast<std::size_t>(rows) * kKeys, 0.0f);
    for (int r = 0; r < rows; ++r) {
        if (loud(random)) {
            std::fill_n(frames.begin() + r * kBands, 20, 0.0f);
            for (int k = 0; k < kKeys; k += 2) {
                labels[r * kKeys + k] = 1.0f;
            }
        }
    }
}

TEST(FrameNetworkTrainerTest, LearnsAndRepeatsItselfExactly) {
    const auto train = [](std::vector<float>& losses) {
        std::mt19937 random(4);
        FrameNetwork network(16, random);
        FrameNetworkTrainer trainer(
            network, {.learningRate = 3e-3f, .dropout = 0.1f, .inputNoise = 0.02f}, 9);
        std::vector<float> frames, labels;
        for (int step = 0; step < 200; ++step) {
            ToyBatch(random, 64, frames, labels);
            losses.push_back(trainer.Step(frames, labels));
        }
        return network.keyWeights;
    };
    std::vector<float> losses, againLosses;
    const auto weights = train(losses);
    const auto againWeights = train(againLosses);
    EXPECT_EQ(weights, againWeights);
    EXPECT_EQ(losses, againLosses);
    // Guessing each key's rate alone gives ln 2 / 2 = 0.35.
    EXPECT_LT(losses.back(), 0.2f) << "from " << losses.front();
}

// The slices of a batch run on several threads; their gradients must add up in the same order
// as on one, or a training run would depend on the machine.
TEST(FrameNetworkTrainerTest, ThreadsChangeNoNumber) {
    jobs::ThreadPool pool(3);
    const modeltrain::ParallelFor onPool = [&pool](int count,
                                                   const std::function<void(int)>& body) {
        std::vector<float> items(static_cast<std::size_t>(count));
        pool.parallelFor(items, [&body](std::size_t i, float&) { body(static_cast<int>(i)); });
    };
    const auto train = [](const modeltrain::ParallelFor& parallelFor) {
        std::mt19937 random(5);
        FrameNetwork network(24, random);
        FrameNetworkTrainer trainer(network, {.positiveWeight = 3.0f, .overtoneWeight = 2.0f}, 11,
                                    parallelFor);
        std::vector<float> frames, labels, losses;
        for (int step = 0; step < 20; ++step) {
            // 37 rows: slices of unequal size.
            ToyBatch(random, 37, frames, labels);
            losses.push_back(trainer.Step(frames, labels));
        }
        return std::pair(network.hiddenWeights, losses);
    };
    EXPECT_EQ(train({}), train(onPool));
}

// A frame heard both with nothing struck and with its keys struck (a knock that sounds like a
// note): the more a false name in a quiet window weighs, the lower the network scores it.
TEST(FrameNetworkTrainerTest, QuietWindowsWeighAgainstNamingTheirFrames) {
    const auto loudScore = [](float quietWeight) {
        std::mt19937 random(6);
        FrameNetwork network(16, random);
        FrameNetworkTrainer trainer(
            network, {.learningRate = 3e-3f, .dropout = 0.0f, .quietWeight = quietWeight}, 12);
        std::vector<float> frames, labels;
        std::vector<std::uint8_t> quiet;
        for (int step = 0; step < 300; ++step) {
            ToyBatch(random, 64, frames, labels);
            quiet.assign(64, 0);
            // Every other loud frame comes from a window with nothing struck.
            for (int r = 0; r < 64; r += 2) {
                if (labels[static_cast<std::size_t>(r) * kKeys] > 0.5f) {
                    std::fill_n(labels.begin() + r * kKeys, kKeys, 0.0f);
                    quiet[static_cast<std::size_t>(r)] = 1;
                }
            }
            trainer.Step(frames, labels, quiet);
        }
        std::vector<float> loud(static_cast<std::size_t>(FrameNetwork::kFrames) * kBands, -0.8f);
        for (int t = 0; t < FrameNetwork::kFrames; ++t) {
            std::fill_n(loud.begin() + t * kBands, 20, 0.0f);
        }
        const std::vector<float> scores = network.Scores(loud);
        return scores[0];
    };
    const float even = loudScore(1.0f);
    const float weighed = loudScore(4.0f);
    EXPECT_NEAR(even, 0.5f, 0.15f) << "heard as often quiet as struck";
    EXPECT_LT(weighed, even - 0.2f) << "from " << even;
    EXPECT_LT(weighed, 0.35f) << "below the detection threshold";
}

}  // namespace

#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "tools/modeltrain/FrameNetwork.h"

namespace modeltrain {

struct TrainingOptions {
    float learningRate = 1e-3f;
    // Share of hidden units dropped in each training step.
    float dropout = 0.2f;
    // Standard deviation of the noise added to the scaled inputs in each step.
    float inputNoise = 0.02f;
};

// Trains a FrameNetwork with Adam on the binary cross-entropy of every key in every frame.
// Dropout and noise draw from the trainer's own generator, so a run is repeatable.
class FrameNetworkTrainer {
  public:
    FrameNetworkTrainer(FrameNetwork& network, TrainingOptions options, std::uint32_t seed);

    // One step on a batch of scaled frames (n x kBands) and their key labels (n x kKeys, each 0
    // or 1). Returns the batch's mean cross-entropy per key before the step.
    float Step(std::span<const float> frames, std::span<const float> labels);

  private:
    // Adam's running moments of one parameter array.
    struct Moments {
        std::vector<float> mean, square;
        void Update(std::vector<float>& parameters, const std::vector<float>& gradient,
                    float learningRate, int step);
    };

    FrameNetwork& network_;
    TrainingOptions options_;
    std::mt19937 random_;
    Moments hiddenWeights_, hiddenBias_, keyWeights_, keyBias_;
    int step_ = 0;
};

}  // namespace modeltrain

#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "tools/modeltrain/FrameNetwork.h"
#include "tools/modeltrain/ParallelFor.h"

namespace modeltrain {

struct TrainingOptions {
    float learningRate = 1e-3f;
    // Share of hidden units dropped in each training step.
    float dropout = 0.2f;
    // Standard deviation of the noise added to the scaled inputs in each step.
    float inputNoise = 0.02f;
    // Weight of a sounding key's cross-entropy against a silent one's: few keys sound in any
    // frame, and without more weight the network learns to name too few.
    float positiveWeight = 1.0f;
    // Weight of a silent key an octave, a twelfth or two octaves above a sounding one, or an
    // octave below it: the network's typical false names.
    float overtoneWeight = 1.0f;
    // Weight of every silent key in a frame of a window where nothing is struck (silence,
    // noise, murmurs, knocks): a name there is an answer the learner never gave.
    float quietWeight = 1.0f;
};

// Trains a FrameNetwork with Adam on the binary cross-entropy of every key in every frame.
// Dropout and noise draw from the trainer's own generator, so a run is repeatable. A batch is
// cut into a fixed number of slices whose gradients are added in slice order, so the numbers
// are the same on any number of threads.
class FrameNetworkTrainer {
  public:
    // parallelFor runs the slices; without one they run in turn.
    FrameNetworkTrainer(FrameNetwork& network, TrainingOptions options, std::uint32_t seed,
                        ParallelFor parallelFor = {});

    // One step on a batch of the network's inputs (n x inputWidth(), see
    // FrameNetwork::AppendInput) and their key labels (n x kKeys, each 0 or 1); `quiet`, when not
    // empty, flags (1) the rows from windows where nothing is struck. Returns the batch's mean
    // cross-entropy per key before the step.
    float Step(std::span<const float> frames, std::span<const float> labels,
               std::span<const std::uint8_t> quiet = {});

    float LearningRate() const { return options_.learningRate; }
    void SetLearningRate(float rate) { options_.learningRate = rate; }

  private:
    // Adam's running moments of one parameter array.
    struct Moments {
        std::vector<float> mean, square;
        // gradient holds one partial gradient per slice, each the size of parameters.
        void Update(std::vector<float>& parameters, const std::vector<float>& gradient,
                    float learningRate, int step, const ParallelFor& parallelFor);
    };
    // One slice's share of a step's gradients, and of its loss.
    struct SliceGradients;

    FrameNetwork& network_;
    TrainingOptions options_;
    std::mt19937 random_;
    ParallelFor parallelFor_;
    Moments hiddenWeights_, hiddenBias_, keyWeights_, keyBias_;
    int step_ = 0;
};

}  // namespace modeltrain

#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "tools/tflite/ModelWriter.h"

namespace modeltrain {

// The transcription network, applied to each of a window's frames alone: the window's log-mel
// values scaled to its loudest value, one hidden layer with ReLU, then one sigmoid score per
// piano key. Parameters are plain row-major arrays so that the trainer can update them and the
// model file can store them as they are.
class FrameNetwork {
  public:
    static constexpr int kBands = 229;
    static constexpr int kKeys = 88;
    static constexpr int kFrames = 32;
    // Log-mel values span 80 dB below the window's top; dividing by it keeps inputs near [-1, 0].
    static constexpr float kInputRange = 80.0f;

    // Weights drawn for ReLU layers (He initialisation) from the given generator.
    FrameNetwork(int hidden, std::mt19937& random);

    int hidden() const { return hidden_; }

    // The network's input for a window of kFrames x kBands log-mel values: each value less the
    // window's largest, over kInputRange.
    static std::vector<float> ScaleWindow(std::span<const float> window);

    // Scores (frames x kKeys) for scaled frames (frames x kBands), as the model file computes.
    std::vector<float> Scores(std::span<const float> scaledFrames) const;

    // A model file whose input is (1, kBands, kFrames, 1) filled with the window's
    // kFrames x kBands values in row order, and whose output is kFrames x kKeys scores.
    tflite_writer::WrittenModel WriteModel(const std::string& description) const;

    // Read and updated by the trainer.
    std::vector<float> hiddenWeights;  // hidden x kBands
    std::vector<float> hiddenBias;     // hidden
    std::vector<float> keyWeights;     // kKeys x hidden
    std::vector<float> keyBias;        // kKeys

  private:
    int hidden_;
};

}  // namespace modeltrain

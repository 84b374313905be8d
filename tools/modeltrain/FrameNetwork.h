#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "tools/tflite/ModelWriter.h"

namespace modeltrain {

// The transcription network, applied to each of a window's frames with `context` frames on
// either side (0: the frame alone): the window's log-mel values scaled to its loudest value,
// one hidden layer with ReLU over the frame and its neighbours, then one sigmoid score per
// piano key. A neighbour beyond the window's edge is taken as silence. Parameters are plain
// row-major arrays so that the trainer can update them and the model file can store them as
// they are.
class FrameNetwork {
  public:
    static constexpr int kBands = 229;
    static constexpr int kKeys = 88;
    static constexpr int kFrames = 32;
    // Log-mel values span 80 dB below the window's top; dividing by it keeps inputs near [-1, 0].
    static constexpr float kInputRange = 80.0f;

    // The scaled value of a band 80 dB below the window's top: what lies beyond its edges.
    static constexpr float kSilence = -1.0f;

    // Weights drawn for ReLU layers (He initialisation) from the given generator.
    FrameNetwork(int hidden, std::mt19937& random, int context = 0);

    int hidden() const { return hidden_; }
    int context() const { return context_; }
    // Values the hidden layer sees for one frame: its bands and its neighbours'.
    int inputWidth() const { return kBands * (2 * context_ + 1); }

    // Appends the hidden layer's input for frame t of one window of scaled frames
    // (kFrames x kBands): frames t - context to t + context in order, silence beyond the edges.
    void AppendInput(std::span<const float> scaledWindow, int t, std::vector<float>& rows) const;

    // The network's input for a window of kFrames x kBands log-mel values: each value less the
    // window's largest, over kInputRange.
    static std::vector<float> ScaleWindow(std::span<const float> window);

    // Scores (kFrames x kKeys) for one window of scaled frames (kFrames x kBands), as the
    // model file computes.
    std::vector<float> Scores(std::span<const float> scaledFrames) const;

    // A model file whose input is (1, kBands, kFrames, 1) filled with the window's
    // kFrames x kBands values in row order, and whose output is kFrames x kKeys scores.
    tflite_writer::WrittenModel WriteModel(const std::string& description) const;

    // Read and updated by the trainer.
    std::vector<float> hiddenWeights;  // hidden x inputWidth()
    std::vector<float> hiddenBias;     // hidden
    std::vector<float> keyWeights;     // kKeys x hidden
    std::vector<float> keyBias;        // kKeys

  private:
    int hidden_;
    int context_;
};

}  // namespace modeltrain

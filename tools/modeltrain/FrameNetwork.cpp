/*
 * Scores kKeys keys for each of kFrames frames with two dense layers, a ReLU between them and a
 * sigmoid at the end, from the frame's bands and those of context_ neighbours on either side.
 * Scores expects a window that ScaleWindow has already scaled, whereas the model from WriteModel
 * takes the unscaled window and does the scaling within its graph. The two paths must compute the
 * same function, so a change to scaling, edge padding or activations in one has to be made in the
 * other.
 */
#include "tools/modeltrain/FrameNetwork.h"

#include <algorithm>
#include <cmath>

#include "tools/modeltrain/DenseMath.h"

namespace modeltrain {

namespace {

// The variance 2 / fanIn makes up for the ReLU dropping about half of its inputs, so the signal's
// size stays roughly level from layer to layer.
std::vector<float> HeWeights(std::size_t count, int fanIn, std::mt19937& random) {
    std::normal_distribution<float> normal(0.0f, std::sqrt(2.0f / static_cast<float>(fanIn)));
    std::vector<float> weights(count);
    for (float& weight : weights) {
        weight = normal(random);
    }
    return weights;
}

}  // namespace

FrameNetwork::FrameNetwork(int hidden, std::mt19937& random, int context)
    : hiddenWeights(HeWeights(static_cast<std::size_t>(hidden) * kBands * (2 * context + 1),
                              kBands * (2 * context + 1), random)),
      hiddenBias(hidden, 0.0f),
      keyWeights(HeWeights(static_cast<std::size_t>(kKeys) * hidden, hidden, random)),
      keyBias(kKeys, 0.0f),
      hidden_(hidden),
      context_(context) {}

// Appends one row, earliest neighbour first; WriteModel's convolution filter relies on that order.
// With context_ 1 and t 0, the row is kBands values of kSilence, then frames 0 and 1.
void FrameNetwork::AppendInput(std::span<const float> scaledWindow, int t,
                               std::vector<float>& rows) const {
    for (int neighbour = t - context_; neighbour <= t + context_; ++neighbour) {
        if (neighbour < 0 || neighbour >= kFrames) {
            rows.insert(rows.end(), kBands, kSilence);
        } else {
            const auto frame = scaledWindow.begin() + std::ptrdiff_t{neighbour} * kBands;
            rows.insert(rows.end(), frame, frame + kBands);
        }
    }
}

// The loudest value becomes 0 and one kInputRange below it becomes -1; lower values are not
// clamped and fall below -1. Adding a constant to the whole window therefore leaves the result
// unchanged, up to rounding.
std::vector<float> FrameNetwork::ScaleWindow(std::span<const float> window) {
    const float top = window.empty() ? 0.0f : *std::max_element(window.begin(), window.end());
    std::vector<float> scaled(window.begin(), window.end());
    for (float& value : scaled) {
        value = (value - top) / kInputRange;
    }
    return scaled;
}

std::vector<float> FrameNetwork::Scores(std::span<const float> scaledWindow) const {
    std::vector<float> input;
    input.reserve(static_cast<std::size_t>(kFrames) * inputWidth());
    for (int t = 0; t < kFrames; ++t) {
        AppendInput(scaledWindow, t, input);
    }
    std::vector<float> hidden = Dense(input, kFrames, inputWidth(), hiddenWeights, hiddenBias);
    for (float& value : hidden) {
        value = std::max(value, 0.0f);
    }
    std::vector<float> scores = Dense(hidden, kFrames, hidden_, keyWeights, keyBias);
    for (float& score : scores) {
        score = Sigmoid(score);
    }
    return scores;
}

tflite_writer::WrittenModel FrameNetwork::WriteModel(const std::string& description) const {
    using tflite_writer::Activation;
    tflite_writer::ModelWriter writer;
    const auto frames = writer.Reshape(writer.AddInput({1, kBands, kFrames, 1}), {kFrames, kBands});
    // Each value less the window's top, plus kInputRange: the scaled value plus one, times
    // kInputRange. Silence is then 0, which is what the convolution pads the edges with. The
    // division by kInputRange goes into the first layer's weights, the one added into its bias.
    const auto top = writer.Sub(writer.ReduceMax(frames, {0, 1}, true),
                                writer.AddConstant({1, 1}, {kInputRange}));
    // This is frames - (top - kInputRange), so the window's loudest value becomes kInputRange.
    const auto shifted = writer.Sub(frames, top);
    std::vector<float> scaledWeights = hiddenWeights;
    for (float& weight : scaledWeights) {
        weight /= kInputRange;
    }
    std::vector<float> shiftedBias = hiddenBias;
    const auto width = static_cast<std::size_t>(inputWidth());
    for (std::size_t unit = 0; unit < shiftedBias.size(); ++unit) {
        for (std::size_t i = 0; i < width; ++i) {
            // The first layer sees scaled + 1, which adds the sum of a unit's weights to its
            // output; with kSilence at -1 this takes the sum off again. Weights {0.5, 0.25} and
            // bias 0.1 give -0.65. It must read hiddenWeights, not scaledWeights, which are
            // already divided.
            shiftedBias[unit] += kSilence * hiddenWeights[unit * width + i];
        }
    }
    const auto bias = writer.AddConstant({hidden_}, std::move(shiftedBias));
    tflite_writer::ModelWriter::TensorId hidden = 0;
    if (context_ == 0) {
        hidden = writer.FullyConnected(
            shifted, writer.AddConstant({hidden_, kBands}, std::move(scaledWeights)), bias,
            Activation::Relu);
    } else {
        // Frames as the rows of a one-column picture whose channels are the bands; the filter
        // spans the frame and its neighbours.
        const auto picture = writer.Reshape(shifted, {1, kFrames, 1, kBands});
        // One filter per hidden unit, laid out as neighbour, then band, just like a row from
        // AppendInput, so the weights need no reordering.
        const auto filter =
            writer.AddConstant({hidden_, 2 * context_ + 1, 1, kBands}, std::move(scaledWeights));
        hidden = writer.Reshape(writer.Conv2D(picture, filter, bias, 1, 1,
                                              tflite_writer::Padding::Same, Activation::Relu),
                                {kFrames, hidden_});
    }
    const auto scores =
        writer.FullyConnected(hidden, writer.AddConstant({kKeys, hidden_}, keyWeights),
                              writer.AddConstant({kKeys}, keyBias), Activation::None);
    writer.AddOutput(writer.Logistic(scores));
    return writer.Finish(description);
}

}  // namespace modeltrain

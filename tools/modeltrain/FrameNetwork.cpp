#include "tools/modeltrain/FrameNetwork.h"

#include <algorithm>
#include <cmath>

#include "tools/modeltrain/DenseMath.h"

namespace modeltrain {

namespace {

std::vector<float> HeWeights(std::size_t count, int fanIn, std::mt19937& random) {
    std::normal_distribution<float> normal(0.0f, std::sqrt(2.0f / static_cast<float>(fanIn)));
    std::vector<float> weights(count);
    for (float& weight : weights) {
        weight = normal(random);
    }
    return weights;
}

}  // namespace

FrameNetwork::FrameNetwork(int hidden, std::mt19937& random)
    : hiddenWeights(HeWeights(static_cast<std::size_t>(hidden) * kBands, kBands, random)),
      hiddenBias(hidden, 0.0f),
      keyWeights(HeWeights(static_cast<std::size_t>(kKeys) * hidden, hidden, random)),
      keyBias(kKeys, 0.0f),
      hidden_(hidden) {}

std::vector<float> FrameNetwork::ScaleWindow(std::span<const float> window) {
    const float top = window.empty() ? 0.0f : *std::max_element(window.begin(), window.end());
    std::vector<float> scaled(window.begin(), window.end());
    for (float& value : scaled) {
        value = (value - top) / kInputRange;
    }
    return scaled;
}

std::vector<float> FrameNetwork::Scores(std::span<const float> scaledFrames) const {
    const int frames = static_cast<int>(scaledFrames.size() / kBands);
    std::vector<float> hidden = Dense(scaledFrames, frames, kBands, hiddenWeights, hiddenBias);
    for (float& value : hidden) {
        value = std::max(value, 0.0f);
    }
    std::vector<float> scores = Dense(hidden, frames, hidden_, keyWeights, keyBias);
    for (float& score : scores) {
        score = Sigmoid(score);
    }
    return scores;
}

tflite_writer::WrittenModel FrameNetwork::WriteModel(const std::string& description) const {
    using tflite_writer::Activation;
    tflite_writer::ModelWriter writer;
    const auto frames = writer.Reshape(writer.AddInput({1, kBands, kFrames, 1}), {kFrames, kBands});
    const auto relative = writer.Sub(frames, writer.ReduceMax(frames, {0, 1}, true));
    // The division by kInputRange goes into the first layer's weights.
    std::vector<float> scaledWeights = hiddenWeights;
    for (float& weight : scaledWeights) {
        weight /= kInputRange;
    }
    const auto hidden = writer.FullyConnected(
        relative, writer.AddConstant({hidden_, kBands}, std::move(scaledWeights)),
        writer.AddConstant({hidden_}, hiddenBias), Activation::Relu);
    const auto scores =
        writer.FullyConnected(hidden, writer.AddConstant({kKeys, hidden_}, keyWeights),
                              writer.AddConstant({kKeys}, keyBias), Activation::None);
    writer.AddOutput(writer.Logistic(scores));
    return writer.Finish(description);
}

}  // namespace modeltrain

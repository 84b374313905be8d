#include "tools/modeltrain/FrameNetworkTrainer.h"

#include <algorithm>
#include <cmath>

#include "tools/modeltrain/DenseMath.h"

namespace modeltrain {

namespace {

constexpr int kBands = FrameNetwork::kBands;
constexpr int kKeys = FrameNetwork::kKeys;

// gradient (outputs x inputs) += delta^T (rows x outputs) times input (rows x inputs).
void AddOuterProducts(std::span<const float> delta, std::span<const float> input, int rows,
                      int outputs, int inputs, std::vector<float>& gradient) {
    for (int r = 0; r < rows; ++r) {
        const float* x = input.data() + static_cast<std::size_t>(r) * inputs;
        for (int o = 0; o < outputs; ++o) {
            const float d = delta[static_cast<std::size_t>(r) * outputs + o];
            if (d == 0.0f) {
                continue;
            }
            float* g = gradient.data() + static_cast<std::size_t>(o) * inputs;
            for (int i = 0; i < inputs; ++i) {
                g[i] += d * x[i];
            }
        }
    }
}

}  // namespace

FrameNetworkTrainer::FrameNetworkTrainer(FrameNetwork& network, TrainingOptions options,
                                         std::uint32_t seed)
    : network_(network), options_(options), random_(seed) {}

float FrameNetworkTrainer::Step(std::span<const float> frames, std::span<const float> labels) {
    const int rows = static_cast<int>(frames.size() / kBands);
    const int hidden = network_.hidden();

    std::vector<float> input(frames.begin(), frames.end());
    std::normal_distribution<float> noise(0.0f, options_.inputNoise);
    if (options_.inputNoise > 0.0f) {
        for (float& value : input) {
            value += noise(random_);
        }
    }

    // Forward, with inverted dropout so that inference needs no rescaling.
    std::vector<float> activation =
        Dense(input, rows, kBands, network_.hiddenWeights, network_.hiddenBias);
    std::bernoulli_distribution keep(1.0 - options_.dropout);
    const float keptScale = 1.0f / (1.0f - options_.dropout);
    for (float& value : activation) {
        value = value > 0.0f && keep(random_) ? value * keptScale : 0.0f;
    }
    const std::vector<float> logits =
        Dense(activation, rows, hidden, network_.keyWeights, network_.keyBias);

    // Cross-entropy on the logits, and its gradient sigmoid(z) - y, averaged over the batch.
    double loss = 0.0;
    std::vector<float> keyDelta(logits.size());
    for (std::size_t i = 0; i < logits.size(); ++i) {
        const float z = logits[i];
        const float y = labels[i];
        loss += std::max(z, 0.0f) - z * y + std::log1p(std::exp(-std::abs(z)));
        keyDelta[i] = (Sigmoid(z) - y) / static_cast<float>(rows);
    }

    std::vector<float> keyWeightGradient(network_.keyWeights.size(), 0.0f);
    std::vector<float> keyBiasGradient(kKeys, 0.0f);
    AddOuterProducts(keyDelta, activation, rows, kKeys, hidden, keyWeightGradient);
    std::vector<float> hiddenDelta(static_cast<std::size_t>(rows) * hidden, 0.0f);
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < kKeys; ++k) {
            const float d = keyDelta[static_cast<std::size_t>(r) * kKeys + k];
            keyBiasGradient[k] += d;
            const float* w = network_.keyWeights.data() + static_cast<std::size_t>(k) * hidden;
            float* h = hiddenDelta.data() + static_cast<std::size_t>(r) * hidden;
            for (int j = 0; j < hidden; ++j) {
                h[j] += d * w[j];
            }
        }
    }
    // Dropped and inactive units pass no gradient; kept ones carry the dropout scale.
    std::vector<float> hiddenBiasGradient(hidden, 0.0f);
    for (std::size_t i = 0; i < hiddenDelta.size(); ++i) {
        hiddenDelta[i] = activation[i] > 0.0f ? hiddenDelta[i] * keptScale : 0.0f;
        hiddenBiasGradient[i % hidden] += hiddenDelta[i];
    }
    std::vector<float> hiddenWeightGradient(network_.hiddenWeights.size(), 0.0f);
    AddOuterProducts(hiddenDelta, input, rows, hidden, kBands, hiddenWeightGradient);

    step_ += 1;
    hiddenWeights_.Update(network_.hiddenWeights, hiddenWeightGradient, options_.learningRate,
                          step_);
    hiddenBias_.Update(network_.hiddenBias, hiddenBiasGradient, options_.learningRate, step_);
    keyWeights_.Update(network_.keyWeights, keyWeightGradient, options_.learningRate, step_);
    keyBias_.Update(network_.keyBias, keyBiasGradient, options_.learningRate, step_);
    return static_cast<float>(loss / static_cast<double>(logits.size()));
}

void FrameNetworkTrainer::Moments::Update(std::vector<float>& parameters,
                                          const std::vector<float>& gradient, float learningRate,
                                          int step) {
    constexpr float kBeta1 = 0.9f;
    constexpr float kBeta2 = 0.999f;
    constexpr float kEpsilon = 1e-8f;
    mean.resize(parameters.size(), 0.0f);
    square.resize(parameters.size(), 0.0f);
    const float meanCorrection = 1.0f - std::pow(kBeta1, static_cast<float>(step));
    const float squareCorrection = 1.0f - std::pow(kBeta2, static_cast<float>(step));
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        mean[i] = kBeta1 * mean[i] + (1.0f - kBeta1) * gradient[i];
        square[i] = kBeta2 * square[i] + (1.0f - kBeta2) * gradient[i] * gradient[i];
        parameters[i] -= learningRate * (mean[i] / meanCorrection) /
                         (std::sqrt(square[i] / squareCorrection) + kEpsilon);
    }
}

}  // namespace modeltrain

/*
 * Runs training steps on a two-layer frame network with hand-written back-propagation. A step adds
 * noise to a copy of the batch, computes the hidden layer, applies ReLU and dropout, then works
 * out loss and gradients slice by slice and lets Adam move the four parameter arrays. Random draws
 * stay on the calling thread, and each slice writes to ranges of its own, so the slices need no
 * locks. The parameters are updated after the slice work, so that all slices of a step see the
 * same network.
 */
#include "tools/modeltrain/FrameNetworkTrainer.h"

#include <algorithm>
#include <cmath>

#include "tools/modeltrain/DenseMath.h"

namespace modeltrain {

namespace {

constexpr int kKeys = FrameNetwork::kKeys;
// Fixed, not the number of threads, so that the sums are added in the same order everywhere.
constexpr int kSlices = 16;
// Keys the network names falsely beside a sounding one: where its strongest overtones fall (an
// octave, a twelfth and two octaves above), and an octave below, whose overtones a root and its
// fifth played together resemble.
constexpr int kOvertoneSteps[] = {-12, 12, 19, 24};
// Parameter updates run in chunks of this many values.
constexpr std::size_t kUpdateChunk = 4096;

// gradient (outputs x inputs) += delta^T (rows x outputs) times input (rows x inputs).
void AddOuterProducts(std::span<const float> delta, std::span<const float> input, int rows,
                      int outputs, int inputs, std::span<float> gradient) {
    // Adds to what gradient already holds, so the caller must hand in zeros for a fresh sum. No
    // rows leave it unchanged.
    for (int r = 0; r < rows; ++r) {
        const float* x = input.data() + static_cast<std::size_t>(r) * inputs;
        for (int o = 0; o < outputs; ++o) {
            const float d = delta[static_cast<std::size_t>(r) * outputs + o];
            // A zero delta adds nothing to its row of the gradient. Dropped and inactive hidden
            // units arrive here as zeros, so this skips a whole pass over the inputs for each of
            // them.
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

// log(1 + e^z) without overflow.
float Softplus(float z) {
    // The exponent is never positive, so exp stays within 0 to 1. For z = 100 the result is 100 +
    // log1p(e^-100), about 100, where e^100 would not fit in a float.
    return std::max(z, 0.0f) + std::log1p(std::exp(-std::abs(z)));
}

}  // namespace

// Slice s of every array starts at s times the array's size for one slice.
struct FrameNetworkTrainer::SliceGradients {
    // Starts from zeros because the slices add into these arrays; each step builds a new one. With
    // 256 hidden units, slice 3 of hiddenBias begins at 3 * 256 = 768. The cast comes first so
    // that the products are computed in size_t rather than int.
    SliceGradients(int hidden, int inputWidth)
        : hiddenWeights(static_cast<std::size_t>(kSlices) * hidden * inputWidth, 0.0f),
          hiddenBias(static_cast<std::size_t>(kSlices) * hidden, 0.0f),
          keyWeights(static_cast<std::size_t>(kSlices) * kKeys * hidden, 0.0f),
          keyBias(static_cast<std::size_t>(kSlices) * kKeys, 0.0f),
          loss(kSlices, 0.0) {}

    std::vector<float> hiddenWeights, hiddenBias, keyWeights, keyBias;
    std::vector<double> loss;
};

// Keeps a reference to the network and changes it in place, so the network must outlive every call
// to Step.
FrameNetworkTrainer::FrameNetworkTrainer(FrameNetwork& network, TrainingOptions options,
                                         std::uint32_t seed, ParallelFor parallelFor)
    : network_(network), options_(options), random_(seed), parallelFor_(std::move(parallelFor)) {}

float FrameNetworkTrainer::Step(std::span<const float> frames, std::span<const float> labels,
                                std::span<const std::uint8_t> quiet) {
    const int width = network_.inputWidth();
    // A batch needs at least one row, since the returned mean divides by this count.
    const int rows = static_cast<int>(frames.size() / width);
    const int hidden = network_.hidden();
    // Slice bounds round down, so neighbouring slices meet without gap or overlap: 20 rows give
    // starts 0, 1, 2, 3, 5 and so on up to 20. With fewer than 16 rows some slices are empty and
    // add only zeros.
    const auto sliceStart = [rows](int slice) { return rows * slice / kSlices; };

    // A copy, so the caller's frames stay as they were. The same noisy values serve the forward
    // pass and, later, the gradient of the hidden weights, which must match.
    std::vector<float> input(frames.begin(), frames.end());
    std::normal_distribution<float> noise(0.0f, options_.inputNoise);
    if (options_.inputNoise > 0.0f) {
        for (float& value : input) {
            value += noise(random_);
        }
    }

    std::vector<float> activation(static_cast<std::size_t>(rows) * hidden);
    RunEach(parallelFor_, kSlices, [&](int slice) {
        const int first = sliceStart(slice);
        const int count = sliceStart(slice + 1) - first;
        const std::vector<float> part =
            Dense(std::span<const float>(input).subspan(std::size_t{1} * first * width,
                                                        std::size_t{1} * count * width),
                  count, width, network_.hiddenWeights, network_.hiddenBias);
        std::copy(part.begin(), part.end(), activation.begin() + std::ptrdiff_t{first} * hidden);
    });
    // Inverted dropout, so that inference needs no rescaling. Drawn in row order on this
    // thread, so the draws do not depend on the slicing.
    std::bernoulli_distribution keep(1.0 - options_.dropout);
    // With a dropout of 0.2 the scale is 1.25: a kept activation of 0.8 becomes 1.0, and the
    // expected value over many draws stays 0.8. Dropout must be below 1.
    const float keptScale = 1.0f / (1.0f - options_.dropout);
    for (float& value : activation) {
        // This is also where ReLU is applied. The test for a positive value comes first, so an
        // inactive unit uses up no draw; swapping the two would change every later draw of the
        // run.
        value = value > 0.0f && keep(random_) ? value * keptScale : 0.0f;
    }

    SliceGradients gradients(hidden, width);
    RunEach(parallelFor_, kSlices, [&](int slice) {
        const int first = sliceStart(slice);
        const int count = sliceStart(slice + 1) - first;
        // Picks this slice's rows from a batch-wide array whose rows are width values long; the
        // parameter hides the outer width.
        const auto rowsOf = [first, count](std::span<const float> all, int width) {
            return all.subspan(std::size_t{1} * first * width, std::size_t{1} * count * width);
        };
        const std::span<const float> sliceActivation = rowsOf(activation, hidden);
        const std::span<const float> sliceLabels = rowsOf(labels, kKeys);
        const std::vector<float> logits =
            Dense(sliceActivation, count, hidden, network_.keyWeights, network_.keyBias);

        // Weighted cross-entropy on the logits, and its gradient, averaged over the batch.
        std::vector<float> weights(logits.size(), 1.0f);
        // The quiet weight goes in first, so that a label above 0.5 and its overtones still
        // override it below.
        if (!quiet.empty()) {
            for (int row = 0; row < count; ++row) {
                if (quiet[static_cast<std::size_t>(first + row)] != 0) {
                    std::fill_n(weights.begin() + std::ptrdiff_t{row} * kKeys, kKeys,
                                options_.quietWeight);
                }
            }
        }
        for (std::size_t i = 0; i < logits.size(); ++i) {
            if (sliceLabels[i] > 0.5f) {
                weights[i] = options_.positiveWeight;
                const int key = static_cast<int>(i % kKeys);
                for (int step : kOvertoneSteps) {
                    // Without this check a step would leave the row: key 80 plus 12 is 92, which
                    // would land on key 4 of the next frame.
                    if (key + step < 0 || key + step >= kKeys) {
                        continue;
                    }
                    const auto overtone =
                        static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + step);
                    // A key that sounds itself keeps the positive weight. With key 39 alone
                    // sounding, keys 27, 51, 58 and 63 get the overtone weight.
                    if (!(sliceLabels[overtone] > 0.5f)) {
                        weights[overtone] = options_.overtoneWeight;
                    }
                }
            }
        }
        double loss = 0.0;
        std::vector<float> keyDelta(logits.size());
        for (std::size_t i = 0; i < logits.size(); ++i) {
            const float z = logits[i];
            const float y = sliceLabels[i];
            const float weight = weights[i];
            loss += weight * (y * Softplus(-z) + (1.0f - y) * Softplus(z));
            // The derivative of the loss by the logit. It is divided by the rows of the whole
            // batch, not of the slice, so that adding the slices gives the batch average.
            keyDelta[i] = weight * (Sigmoid(z) - y) / static_cast<float>(rows);
        }
        gradients.loss[slice] = loss;

        // The part of a gradient array that belongs to this slice.
        const auto part = [slice](std::vector<float>& all) {
            const std::size_t size = all.size() / kSlices;
            return std::span<float>(all).subspan(size * slice, size);
        };
        const std::span<float> keyBiasGradient = part(gradients.keyBias);
        AddOuterProducts(keyDelta, sliceActivation, count, kKeys, hidden,
                         part(gradients.keyWeights));
        // Carries the key deltas back through the key weights, giving each hidden unit the sum of
        // delta times weight over the 88 keys. This needs the weights that produced the logits, so
        // they must not change before the slices end.
        std::vector<float> hiddenDelta(static_cast<std::size_t>(count) * hidden, 0.0f);
        for (int r = 0; r < count; ++r) {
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
        const std::span<float> hiddenBiasGradient = part(gradients.hiddenBias);
        for (std::size_t i = 0; i < hiddenDelta.size(); ++i) {
            // A positive activation marks exactly the units that were active and kept, so no
            // separate dropout mask is stored.
            hiddenDelta[i] = sliceActivation[i] > 0.0f ? hiddenDelta[i] * keptScale : 0.0f;
            hiddenBiasGradient[i % hidden] += hiddenDelta[i];
        }
        AddOuterProducts(hiddenDelta, rowsOf(input, width), count, hidden, width,
                         part(gradients.hiddenWeights));
    });

    // Counted before the updates, since Adam's corrections would divide by zero at step 0. All
    // four arrays share the count.
    step_ += 1;
    const float rate = options_.learningRate;
    hiddenWeights_.Update(network_.hiddenWeights, gradients.hiddenWeights, rate, step_,
                          parallelFor_);
    hiddenBias_.Update(network_.hiddenBias, gradients.hiddenBias, rate, step_, parallelFor_);
    keyWeights_.Update(network_.keyWeights, gradients.keyWeights, rate, step_, parallelFor_);
    keyBias_.Update(network_.keyBias, gradients.keyBias, rate, step_, parallelFor_);
    double loss = 0.0;
    for (double sliceLoss : gradients.loss) {
        loss += sliceLoss;
    }
    // The weighted loss per key and row. The gradients are divided by rows alone, so their scale
    // is that of a loss summed over the keys.
    return static_cast<float>(loss / (static_cast<double>(rows) * kKeys));
}

void FrameNetworkTrainer::Moments::Update(std::vector<float>& parameters,
                                          const std::vector<float>& gradient, float learningRate,
                                          int step, const ParallelFor& parallelFor) {
    constexpr float kBeta1 = 0.9f;
    constexpr float kBeta2 = 0.999f;
    constexpr float kEpsilon = 1e-8f;
    const std::size_t size = parameters.size();
    // The first call creates the moments as zeros; later calls find the size unchanged and keep
    // the running values.
    mean.resize(size, 0.0f);
    square.resize(size, 0.0f);
    // Makes up for moments that start at zero. At step 1 the mean is 0.1 g and its correction 0.1,
    // the square 0.001 g² and its correction 0.001, so the parameter moves by about the learning
    // rate, whatever the size of g.
    const float meanCorrection = 1.0f - std::pow(kBeta1, static_cast<float>(step));
    const float squareCorrection = 1.0f - std::pow(kBeta2, static_cast<float>(step));
    // Rounded up to cover the remainder: 5000 values make two chunks, 0 to 4095 and 4096 to 4999.
    // Chunks share no element, so they can run at once.
    const int chunks = static_cast<int>((size + kUpdateChunk - 1) / kUpdateChunk);
    RunEach(parallelFor, chunks, [&](int chunk) {
        const std::size_t end = std::min(size, (chunk + 1) * kUpdateChunk);
        for (std::size_t i = chunk * kUpdateChunk; i < end; ++i) {
            // Float sums depend on their order, so the partial gradients are added from slice 0
            // up, whichever thread runs the chunk.
            float g = 0.0f;
            for (int slice = 0; slice < kSlices; ++slice) {
                g += gradient[slice * size + i];
            }
            mean[i] = kBeta1 * mean[i] + (1.0f - kBeta1) * g;
            square[i] = kBeta2 * square[i] + (1.0f - kBeta2) * g * g;
            parameters[i] -= learningRate * (mean[i] / meanCorrection) /
                             (std::sqrt(square[i] / squareCorrection) + kEpsilon);
        }
    });
}

}  // namespace modeltrain

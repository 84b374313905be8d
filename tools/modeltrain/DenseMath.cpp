#include "tools/modeltrain/DenseMath.h"

#include <array>

namespace modeltrain {

namespace {

constexpr int kLanes = 8;

}  // namespace

std::vector<float> Dense(std::span<const float> input, int rows, int inputs,
                         std::span<const float> weights, std::span<const float> bias) {
    const int outputs = static_cast<int>(bias.size());
    std::vector<float> result(static_cast<std::size_t>(rows) * outputs);
    for (int r = 0; r < rows; ++r) {
        const float* x = input.data() + static_cast<std::size_t>(r) * inputs;
        for (int o = 0; o < outputs; ++o) {
            const float* w = weights.data() + static_cast<std::size_t>(o) * inputs;
            // Eight running sums side by side, which the compiler turns into vector arithmetic
            // (one sum would have to be added in strict order).
            std::array<float, kLanes> lanes{};
            int i = 0;
            for (; i + kLanes <= inputs; i += kLanes) {
                for (int lane = 0; lane < kLanes; ++lane) {
                    lanes[lane] += x[i + lane] * w[i + lane];
                }
            }
            float sum = 0.0f;
            for (; i < inputs; ++i) {
                sum += x[i] * w[i];
            }
            for (float lane : lanes) {
                sum += lane;
            }
            result[static_cast<std::size_t>(r) * outputs + o] = sum + bias[o];
        }
    }
    return result;
}

}  // namespace modeltrain

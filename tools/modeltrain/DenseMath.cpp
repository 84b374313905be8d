#include "tools/modeltrain/DenseMath.h"

namespace modeltrain {

std::vector<float> Dense(std::span<const float> input, int rows, int inputs,
                         std::span<const float> weights, std::span<const float> bias) {
    const int outputs = static_cast<int>(bias.size());
    std::vector<float> result(static_cast<std::size_t>(rows) * outputs);
    for (int r = 0; r < rows; ++r) {
        const float* x = input.data() + static_cast<std::size_t>(r) * inputs;
        for (int o = 0; o < outputs; ++o) {
            const float* w = weights.data() + static_cast<std::size_t>(o) * inputs;
            float sum = 0.0f;
            for (int i = 0; i < inputs; ++i) {
                sum += x[i] * w[i];
            }
            result[static_cast<std::size_t>(r) * outputs + o] = sum + bias[o];
        }
    }
    return result;
}

}  // namespace modeltrain

#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace modeltrain {

// rows x inputs times the transpose of weights (outputs x inputs), plus bias (outputs).
std::vector<float> Dense(std::span<const float> input, int rows, int inputs,
                         std::span<const float> weights, std::span<const float> bias);

inline float Sigmoid(float x) {
    return 1.0f / (1.0f + std::exp(-x));
}

}  // namespace modeltrain

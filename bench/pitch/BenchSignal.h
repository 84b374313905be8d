#pragma once

#include <cmath>
#include <random>
#include <vector>

// One second at 16 000 Hz of a soft chord with a little noise: the kind of input a detection
// sees, so that no transform meets a degenerate case.
inline std::vector<float> BenchSecond() {
    std::vector<float> x(16000);
    std::mt19937 rng(11);
    std::normal_distribution<float> noise(0.0f, 0.01f);
    const double hz[] = {261.63, 329.63, 392.0};
    for (std::size_t i = 0; i < x.size(); ++i) {
        double v = 0.0;
        for (double f : hz) {
            v += 0.2 * std::sin(2.0 * 3.141592653589793 * f * static_cast<double>(i) / 16000.0);
        }
        x[i] = static_cast<float>(v) + noise(rng);
    }
    return x;
}

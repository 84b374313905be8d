#include "Pitch/Common/RaisedCosineWindow.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace Common {
namespace {

// 6.6 pi: the transition-width factor of these windows.
constexpr double kOrderFactor = 20.734511513692635;

int OrderFor(float Wp, float Ws) {
    const double order = std::ceil(kOrderFactor / static_cast<double>(Ws - Wp));
    // Equal edges give an infinite order and a NaN from both edges non-finite: no usable window.
    if (!(order < static_cast<double>(INT_MAX))) {
        return 0;
    }
    return order > 0.0 ? static_cast<int>(order) : 0;
}

}  // namespace

RaisedCosineWindow::RaisedCosineWindow(double a0, double a1, float Wp, float Ws)
    : N(OrderFor(Wp, Ws)), a0_(a0), a1_(a1) {}

std::vector<float> RaisedCosineWindow::Get_Win(int num) const {
    if (num <= 0) {
        return {};
    }
    // One point has no period to spread the cosine over: the lone point is the window's peak.
    if (num == 1) {
        return {static_cast<float>(a0_ + a1_)};
    }
    std::vector<float> win(static_cast<std::size_t>(num));
    for (int i = 0; i < num; ++i) {
        // The cosine is rounded to single precision before the weighting, as the model's
        // features were made that way.
        const float c = static_cast<float>(std::cos(2.0 * std::numbers::pi * i / (num - 1)));
        win[static_cast<std::size_t>(i)] = static_cast<float>(a0_ - a1_ * static_cast<double>(c));
    }
    return win;
}

}  // namespace Common

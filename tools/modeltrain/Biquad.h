#pragma once

#include <cmath>
#include <numbers>

#include "tools/modeltrain/NoteRenderer.h"

namespace modeltrain {

// A second-order filter (after Robert Bristow-Johnson's cookbook) at the renderer's rate, run
// sample by sample: a shelf lifting or lowering what lies above its corner, a peak around its
// centre, or a band-pass that keeps what lies near its centre.
class Biquad {
  public:
    static Biquad HighShelf(float hertz, float decibels) {
        const float a = std::pow(10.0f, decibels / 40.0f);
        const float w = AngleOf(hertz);
        const float cosw = std::cos(w);
        // Shelf slope 1.
        const float alpha = std::sin(w) / 2.0f * std::sqrt(2.0f);
        const float root = 2.0f * std::sqrt(a) * alpha;
        return Biquad(a * ((a + 1) + (a - 1) * cosw + root), -2 * a * ((a - 1) + (a + 1) * cosw),
                      a * ((a + 1) + (a - 1) * cosw - root), (a + 1) - (a - 1) * cosw + root,
                      2 * ((a - 1) - (a + 1) * cosw), (a + 1) - (a - 1) * cosw - root);
    }

    static Biquad Peak(float hertz, float decibels, float q) {
        const float a = std::pow(10.0f, decibels / 40.0f);
        const float w = AngleOf(hertz);
        const float alpha = std::sin(w) / (2.0f * q);
        const float cosw = std::cos(w);
        return Biquad(1 + alpha * a, -2 * cosw, 1 - alpha * a, 1 + alpha / a, -2 * cosw,
                      1 - alpha / a);
    }

    // Gain 1 at `hertz`, none at 0 Hz and at half the rate; `bandwidthHz` wide at -3 dB.
    static Biquad BandPass(float hertz, float bandwidthHz) {
        const float w = AngleOf(hertz);
        const float alpha = std::sin(w) * bandwidthHz / (2.0f * hertz);
        return Biquad(alpha, 0.0f, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
    }

    float operator()(float in) {
        const float out = b0_ * in + b1_ * in1_ + b2_ * in2_ - a1_ * out1_ - a2_ * out2_;
        in2_ = in1_;
        in1_ = in;
        out2_ = out1_;
        out1_ = out;
        return out;
    }

  private:
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    static float AngleOf(float hertz) {
        return 2.0f * std::numbers::pi_v<float> * hertz / NoteRenderer::kSampleRate;
    }

    float b0_, b1_, b2_, a1_, a2_;
    float in1_ = 0.0f, in2_ = 0.0f, out1_ = 0.0f, out2_ = 0.0f;
};

}  // namespace modeltrain

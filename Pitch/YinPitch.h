#pragma once

#include <span>
#include <vector>

#include "Pitch/Common/ComplexFft.h"
#include "foundation/Bean/PitchDetectionResult.h"
#include "platform/Result.h"

// YIN single-pitch estimation with the autocorrelation computed by FFT, in its three steps:
// the difference function, its cumulative-mean normalisation, and the dip search.
class YinPitch {
  public:
    // An estimator for blocks of bufferSize samples (at least 2) at sampleRate (above 0) with a
    // dip threshold in (0, 1); anything else is refused.
    static Result<YinPitch> Create(float sampleRate, int bufferSize, double threshold);

    // True for a block this estimator can take: exactly bufferSize samples.
    bool Accepts(std::span<const float> block) const;
    // d(tau) for tau below half the block; the block must be accepted.
    std::span<const float> Difference(std::span<const float> block);
    // d'(tau) = d(tau) tau / (d(1) + ... + d(tau)), d'(0) = 1; 1 where the sum is 0 (silence
    // has no dips).
    static std::vector<float> Normalize(std::span<const float> difference);
    // Pitch (Hz), probability and pitched from the first dip below the threshold.
    void Detect(std::span<const float> normalized, PitchDetectionResult& result) const;

  private:
    YinPitch(float sampleRate, int bufferSize, double threshold);

    float sampleRate;
    double threshold;
    int bufferSize_;
    std::vector<float> zoquenBuffer;
    std::vector<float> audioBufferFFT;
    std::vector<float> kernel;
    std::vector<float> yinStyleACF;
    Common::ComplexFft fft;
};

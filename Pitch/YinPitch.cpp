/*
 * Estimates one pitch per block by YIN: Difference measures how far the block is from itself
 * shifted by each lag, Normalize makes the lags comparable, and Detect turns the first deep enough
 * dip into a frequency. Callers chain the three in that order. Difference works in member buffers,
 * so the curve it returns is overwritten by the next block.
 */
#include "Pitch/YinPitch.h"

#include <algorithm>
#include <string>

#include "Pitch/PowerOnset.h"

Result<YinPitch> YinPitch::Create(float sampleRate, int bufferSize, double threshold) {
    // Negated so that NaN is refused as well; the threshold test below does the same.
    if (!(sampleRate > 0)) {
        return Failure{"a YIN estimator needs a sample rate above 0"};
    }
    if (bufferSize < 2) {
        return Failure{"a YIN estimator needs blocks of at least 2 samples, not " +
                       std::to_string(bufferSize)};
    }
    if (!(threshold > 0 && threshold < 1)) {
        return Failure{"a YIN threshold lies between 0 and 1, not " + std::to_string(threshold)};
    }
    return YinPitch(sampleRate, bufferSize, threshold);
}

YinPitch::YinPitch(float sampleRate, int bufferSize, double threshold)
    : sampleRate(sampleRate),
      threshold(threshold),
      bufferSize_(bufferSize),
      zoquenBuffer(static_cast<std::size_t>(bufferSize_ / 2)),
      audioBufferFFT(2 * static_cast<std::size_t>(bufferSize_)),
      kernel(2 * static_cast<std::size_t>(bufferSize_)),
      yinStyleACF(2 * static_cast<std::size_t>(bufferSize_)),
      fft(bufferSize_) {}

bool YinPitch::Accepts(std::span<const float> block) const {
    return block.size() == static_cast<std::size_t>(bufferSize_);
}

std::span<const float> YinPitch::Difference(std::span<const float> block) {
    const std::size_t n = block.size();
    const std::size_t half = n / 2;
    std::vector<float> power(half);
    power[0] = PowerOnset::BlockPower(block);
    for (std::size_t tau = 1; tau < half; ++tau) {
        power[tau] = power[tau - 1] - block[tau - 1] * block[tau - 1] +
                     block[half + tau] * block[half + tau];
    }
    // r(tau) = sum over j < half of x[j] x[j + tau]: the block convolved with its first half
    // reversed, read from position half - 1 on.
    std::fill(kernel.begin(), kernel.end(), 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        audioBufferFFT[2 * i] = block[i];
        audioBufferFFT[2 * i + 1] = 0.0f;
    }
    // Only real parts of the first half are written; the fill above clears the spectrum the last
    // call left in kernel.
    for (std::size_t i = 0; i < half; ++i) {
        kernel[2 * i] = block[half - 1 - i];
    }
    fft.Forward(audioBufferFFT);
    fft.Forward(kernel);
    // Multiplying spectra convolves circularly over n. The products that wrap round land on
    // positions 0 to half - 2, below the first one read, so no zero padding is needed.
    for (std::size_t k = 0; k < n; ++k) {
        const float re1 = audioBufferFFT[2 * k], im1 = audioBufferFFT[2 * k + 1];
        const float re2 = kernel[2 * k], im2 = kernel[2 * k + 1];
        yinStyleACF[2 * k] = re1 * re2 - im1 * im2;
        yinStyleACF[2 * k + 1] = re1 * im2 + im1 * re2;
    }
    fft.Inverse(yinStyleACF);
    // d(tau) is a sum of squares; below 0 only by rounding, where a clean tone's dip would
    // otherwise read as a probability above 1 and be refused.
    for (std::size_t tau = 0; tau < half; ++tau) {
        zoquenBuffer[tau] =
            std::max(0.0f, power[0] + power[tau] - 2.0f * yinStyleACF[2 * (half - 1 + tau)]);
    }
    return zoquenBuffer;
}

std::vector<float> YinPitch::Normalize(std::span<const float> difference) {
    std::vector<float> normalized(difference.size());
    if (normalized.empty()) {
        return normalized;
    }
    normalized[0] = 1.0f;
    float runningSum = 0.0f;
    for (std::size_t tau = 1; tau < difference.size(); ++tau) {
        runningSum += difference[tau];
        // Differences 0, 4, 1, 1 become 1, 1, 0.4, 0.5: at lag 2 it is 1 * 2 / 5.
        normalized[tau] =
            runningSum == 0.0f ? 1.0f : difference[tau] * static_cast<float>(tau) / runningSum;
    }
    return normalized;
}

void YinPitch::Detect(std::span<const float> d, PitchDetectionResult& result) const {
    const std::size_t size = d.size();
    // The search starts at lag 2 because lag 1 normalises to d(1) / d(1) = 1, which is over every
    // threshold Create permits.
    std::size_t tau = 2;
    while (tau < size && !(d[tau] < threshold)) {
        ++tau;
    }
    // The first value below the threshold may still be on the slope; the walk goes down to the
    // bottom of the dip.
    while (tau + 1 < size && d[tau + 1] < d[tau]) {
        ++tau;
    }
    const float probability = tau < size ? 1.0f - d[tau] : 0.0f;
    // No dip, or a value below 0. Pitched, probability and pitch are written on both paths, so a
    // reused result keeps none of them from an earlier block.
    if (tau >= size || probability > 1.0f) {
        result.SetPitched(false);
        result.SetProbability(0.0f);
        result.SetPitch(-1.0f);
        return;
    }
    result.SetProbability(probability);
    float betterTau = static_cast<float>(tau);
    if (tau + 1 < size) {
        const float s0 = d[tau - 1], s1 = d[tau], s2 = d[tau + 1];
        // With 0.07, 0.03, 0.05 around lag 4 the curvature is -0.12 and the shift 0.02 / 0.12,
        // about 0.17; at 48000 Hz that makes 11520 Hz.
        const float curvature = 2.0f * (2.0f * s1 - s2 - s0);
        // A flat neighbourhood has no vertex to refine towards.
        if (curvature != 0.0f) {
            betterTau += (s2 - s0) / curvature;
        }
    } else if (d[tau - 1] < d[tau]) {
        betterTau = static_cast<float>(tau - 1);
    }
    result.SetPitch(sampleRate / betterTau);
    result.SetPitched(true);
}

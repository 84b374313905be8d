#include "Pitch/ZoquenFFT.h"

#include <algorithm>
#include <cmath>

#include "Pitch/Common/Hamming.h"

namespace {

// The power of a block: the sum of squares of its first half, as YIN's first power term.
float BlockPower(std::span<const float> block) {
    float power = 0.0f;
    for (std::size_t i = 0; i < block.size() / 2; ++i) {
        power += block[i] * block[i];
    }
    return power;
}

}  // namespace

ZoquenFFT::ZoquenFFT(float sampleRate, int bufferSize, double threshold)
    : threshold(threshold),
      sampleRate(sampleRate),
      bufferSize_(bufferSize < 2 ? 0 : bufferSize),
      zoquenBuffer(static_cast<std::size_t>(bufferSize_ / 2)),
      audioBufferFFT(2 * static_cast<std::size_t>(bufferSize_)),
      kernel(2 * static_cast<std::size_t>(bufferSize_)),
      yinStyleACF(2 * static_cast<std::size_t>(bufferSize_)),
      audioBufferMold(static_cast<std::size_t>(bufferSize_)),
      fft(bufferSize_),
      freqs(2048),
      hamming_(Common::Hamming().Get_Win(bufferSize_)) {
    // The frequency of bin i of a 4096-point transform, whatever the block size.
    for (std::size_t i = 0; i < freqs.size(); ++i) {
        freqs[i] = sampleRate / 4096.0f * static_cast<float>(i);
    }
}

void ZoquenFFT::DifferenceByFft(std::span<const float> block) {
    const std::size_t n = block.size();
    const std::size_t half = n / 2;
    std::vector<float> power(half);
    power[0] = BlockPower(block);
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
    for (std::size_t i = 0; i < half; ++i) {
        kernel[2 * i] = block[half - 1 - i];
    }
    fft.Forward(audioBufferFFT);
    fft.Forward(kernel);
    for (std::size_t k = 0; k < n; ++k) {
        const float re1 = audioBufferFFT[2 * k], im1 = audioBufferFFT[2 * k + 1];
        const float re2 = kernel[2 * k], im2 = kernel[2 * k + 1];
        yinStyleACF[2 * k] = re1 * re2 - im1 * im2;
        yinStyleACF[2 * k + 1] = re1 * im2 + im1 * re2;
    }
    fft.Inverse(yinStyleACF);
    for (std::size_t tau = 0; tau < half; ++tau) {
        zoquenBuffer[tau] = power[0] + power[tau] - 2.0f * yinStyleACF[2 * (half - 1 + tau)];
    }
}

std::vector<float> ZoquenFFT::NormalizedDifference() const {
    std::vector<float> normalized(zoquenBuffer.size());
    if (normalized.empty()) {
        return normalized;
    }
    normalized[0] = 1.0f;
    float runningSum = 0.0f;
    for (std::size_t tau = 1; tau < zoquenBuffer.size(); ++tau) {
        runningSum += zoquenBuffer[tau];
        // Silence has no dips: a zero sum counts as no periodicity at all.
        normalized[tau] =
            runningSum == 0.0f ? 1.0f : zoquenBuffer[tau] * static_cast<float>(tau) / runningSum;
    }
    return normalized;
}

void ZoquenFFT::FillFromDips(const std::vector<float>& d) {
    const std::size_t size = d.size();
    std::size_t tau = 2;
    while (tau < size && !(d[tau] < threshold)) {
        ++tau;
    }
    if (tau < size) {
        while (tau + 1 < size && d[tau + 1] < d[tau]) {
            ++tau;
        }
    }
    const float probability = tau < size ? 1.0f - d[tau] : 0.0f;
    if (tau >= size || !(d[tau] < threshold) || probability > 1.0f) {
        result.SetPitched(false);
        result.SetProbability(0.0f);
        result.SetPitch(-1.0f);
        return;
    }
    result.SetProbability(probability);
    float betterTau = static_cast<float>(tau);
    if (tau + 1 < size) {
        const float s0 = d[tau - 1], s1 = d[tau], s2 = d[tau + 1];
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

std::optional<PitchDetectionResult> ZoquenFFT::GetPitch(std::span<const float> inputBuffer) {
    if (bufferSize_ == 0 || inputBuffer.size() != static_cast<std::size_t>(bufferSize_)) {
        return PitchDetectionResult();
    }
    const float power = BlockPower(inputBuffer);
    // Unchanged power means the recorder handed the same block again: keep the last curve.
    if (power != lastPower) {
        DifferenceByFft(inputBuffer);
        lastPower = power;
    }
    FillFromDips(NormalizedDifference());
    return result;
}

std::optional<std::vector<PitchDetectionResult>> ZoquenFFT::GetPitchMany(
    std::span<const float> inputBuffer) {
    if (bufferSize_ == 0 || inputBuffer.size() != static_cast<std::size_t>(bufferSize_)) {
        return std::nullopt;
    }
    const PowerOnset::Block block = powerOnset_.Add(BlockPower(inputBuffer));
    if (block == PowerOnset::Block::Onset && onNewPitch_) {
        onNewPitch_();
    }
    if (block != PowerOnset::Block::Unchanged) {
        for (std::size_t i = 0; i < inputBuffer.size(); ++i) {
            audioBufferFFT[2 * i] = inputBuffer[i] * hamming_[i];
            audioBufferFFT[2 * i + 1] = 0.0f;
        }
        fft.Forward(audioBufferFFT);
        for (std::size_t j = 0; j < audioBufferMold.size(); ++j) {
            audioBufferMold[j] = std::hypot(audioBufferFFT[2 * j], audioBufferFFT[2 * j + 1]);
        }
        const float top = *std::max_element(audioBufferMold.begin(), audioBufferMold.end());
        std::vector<std::size_t> peaks;
        const std::size_t end = std::min<std::size_t>(freqs.size(), audioBufferMold.size());
        const auto& m = audioBufferMold;
        // Even bins start a search; a peak is climbed to its top and then descended, and the
        // scan goes on from the bin after its foot.
        std::size_t j = 0;
        while (top > 0.0f && j < end) {
            if (!(m[j] / top > kPeakLevel)) {
                j += 2;
                continue;
            }
            while (j + 1 < end && m[j + 1] > m[j]) {
                ++j;
            }
            peaks.push_back(j);
            while (j + 1 < end && m[j + 1] < m[j]) {
                ++j;
            }
            ++j;
        }
        if (peaks.size() <= kMaxPeaks) {
            hzMany.clear();
            for (std::size_t k : peaks) {
                hzMany.insert(freqs[k]);
            }
        }
    }
    if (hzMany.empty()) {
        return std::nullopt;
    }
    std::vector<PitchDetectionResult> results;
    for (float hz : hzMany) {
        PitchDetectionResult one;
        one.SetPitch(hz);
        one.SetPitched(true);
        one.SetProbability(1.0f);
        results.push_back(std::move(one));
    }
    return results;
}

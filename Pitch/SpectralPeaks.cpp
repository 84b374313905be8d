/*
 * Turns a block into a set of frequencies: Magnitudes windows and transforms it, Normalize scales
 * the spectrum to its largest bin, and Peaks looks for hills above the level. They must run in
 * that order, as the level is relative to the largest bin. Magnitudes writes to buffers of the
 * object, so its span holds one block's values until the next call.
 */
#include "Pitch/SpectralPeaks.h"

#include <algorithm>
#include <cmath>

#include "Pitch/Common/Hamming.h"

namespace {

// Also the length of freqs, so each bin Peaks can find has a frequency.
constexpr std::size_t kScannedBins = 2048;

}  // namespace

// window_ must stay declared before the buffers and fft, which take their sizes from it.
SpectralPeaks::SpectralPeaks(float sampleRate, int bufferSize, float level, std::size_t maxPeaks)
    : level_(level),
      maxPeaks_(maxPeaks),
      window_(Common::Hamming().Get_Win(bufferSize)),
      audioBufferFFT(2 * window_.size()),
      audioBufferMold(window_.size()),
      fft(static_cast<int>(window_.size())),
      freqs(kScannedBins) {
    // The frequency of bin i of a 4096-point transform, whatever the block size.
    for (std::size_t i = 0; i < freqs.size(); ++i) {
        // At 48000 Hz bin 1 is 11.71875 Hz and bin 40 is 468.75 Hz.
        freqs[i] = sampleRate / 4096.0f * static_cast<float>(i);
    }
}

bool SpectralPeaks::Accepts(std::span<const float> block) const {
    return !window_.empty() && block.size() == window_.size();
}

std::span<float> SpectralPeaks::Magnitudes(std::span<const float> block) {
    for (std::size_t i = 0; i < block.size(); ++i) {
        audioBufferFFT[2 * i] = block[i] * window_[i];
        audioBufferFFT[2 * i + 1] = 0.0f;
    }
    fft.Forward(audioBufferFFT);
    for (std::size_t j = 0; j < audioBufferMold.size(); ++j) {
        audioBufferMold[j] = std::hypot(audioBufferFFT[2 * j], audioBufferFFT[2 * j + 1]);
    }
    return audioBufferMold;
}

void SpectralPeaks::Normalize(std::span<float> magnitudes) {
    if (magnitudes.empty()) {
        return;
    }
    const float top = *std::max_element(magnitudes.begin(), magnitudes.end());
    for (float& m : magnitudes) {
        // Silence would otherwise divide 0 by 0 and give NaN.
        m = top > 0.0f ? m / top : 0.0f;
    }
}

std::optional<std::set<float>> SpectralPeaks::Peaks(std::span<const float> m) const {
    const std::size_t end = std::min(kScannedBins, m.size());
    std::vector<std::size_t> peaks;
    // Even bins start a search; a peak is climbed to its top and then descended, and the scan
    // goes on from the bin after its foot.
    std::size_t j = 0;
    while (j < end) {
        if (!(m[j] > level_)) {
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
        // With level 0.8 and magnitudes 0, 0, 0.85, 1, 0.9, 0.3, 0.3 the search starts at bin 2,
        // climbs to 3, stores it, descends to 5 and goes on from 6.
        ++j;
    }
    if (peaks.size() > maxPeaks_) {
        return std::nullopt;
    }
    std::set<float> hz;
    for (std::size_t k : peaks) {
        hz.insert(freqs[k]);
    }
    return hz;
}

std::vector<PitchDetectionResult> SpectralPeaks::ToResults(const std::set<float>& hz) {
    std::vector<PitchDetectionResult> results;
    for (float f : hz) {
        PitchDetectionResult one;
        one.SetPitch(f);
        one.SetPitched(true);
        one.SetProbability(1.0f);
        results.push_back(std::move(one));
    }
    return results;
}

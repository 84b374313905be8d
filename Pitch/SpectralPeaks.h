#pragma once

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "Pitch/Common/ComplexFft.h"

// Several pitches at once from the peaks of a block's normalised magnitude spectrum.
class SpectralPeaks {
  public:
    // level: the normalised magnitude a peak must exceed; maxPeaks: more peaks than this make
    // the block too noisy to name.
    SpectralPeaks(float sampleRate, int bufferSize, float level, std::size_t maxPeaks);

    bool Accepts(std::span<const float> block) const;
    // Magnitudes of the Hamming-windowed block, divided by the largest (all 0 for silence); the
    // block must be accepted.
    std::span<const float> Magnitudes(std::span<const float> block);
    // The frequencies of the peaks; nothing when there are more than maxPeaks.
    std::optional<std::set<float>> Peaks(std::span<const float> magnitudes) const;

  private:
    float level_;
    std::size_t maxPeaks_;
    std::vector<float> window_;
    std::vector<float> audioBufferFFT;
    std::vector<float> audioBufferMold;
    Common::ComplexFft fft;
    std::vector<float> freqs;
};

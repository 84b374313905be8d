#pragma once

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "Pitch/Common/ComplexFft.h"
#include "foundation/Bean/PitchDetectionResult.h"

// Several pitches at once from the peaks of a block's normalised magnitude spectrum.
class SpectralPeaks {
  public:
    // level: the normalised magnitude a peak must exceed; maxPeaks: more peaks than this make
    // the block too noisy to name.
    SpectralPeaks(float sampleRate, int bufferSize, float level, std::size_t maxPeaks);

    bool Accepts(std::span<const float> block) const;
    // Magnitudes of all bins of the Hamming-windowed block; the block must be accepted.
    std::span<float> Magnitudes(std::span<const float> block);
    // In place: every magnitude divided by the largest (all 0 for silence).
    static void Normalize(std::span<float> magnitudes);
    // The frequencies of the peaks; nothing when there are more than maxPeaks.
    std::optional<std::set<float>> Peaks(std::span<const float> magnitudes) const;
    // One pitched result of probability 1 per frequency, lowest first.
    static std::vector<PitchDetectionResult> ToResults(const std::set<float>& hz);

  private:
    float level_;
    std::size_t maxPeaks_;
    std::vector<float> window_;
    std::vector<float> audioBufferFFT;
    std::vector<float> audioBufferMold;
    Common::ComplexFft fft;
    std::vector<float> freqs;
};

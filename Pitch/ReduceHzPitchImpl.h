#pragma once

#include <set>

#include "Pitch/SpectralPeaks.h"
#include "Pitch/ZoquenDSPBase.h"

// Spectral peaks in the four steps of the family: up to 14 peaks above the threshold (a
// normalised magnitude, 0.8 by default). Power below 2e-11 counts as no data.
class ReduceHzPitchImpl final : public ZoquenDSPBase, public ZoquenDSPInstance<ReduceHzPitchImpl> {
  public:
    static constexpr double kDefaultThreshold = DEFAULT_THRESHOLD_MULTI;

  private:
    friend class ZoquenDSPInstance<ReduceHzPitchImpl>;
    ReduceHzPitchImpl(float sampleRate, int bufferSize, double threshold);

    bool ProcessInputData(std::span<const float> block) override;
    std::optional<std::vector<float>> TransformData(std::span<const float> block) override;
    std::vector<float> NormalizedData(std::vector<float> data) override;
    std::vector<PitchDetectionResult> DetectPitch(std::span<const float> data) override;

    SpectralPeaks peaks_;
    std::set<float> hzMany;
};

#pragma once

#include "Pitch/ZoquenDSPBase.h"

// Stand-in for a model-based multi-pitch detector that was never finished: it takes blocks
// with new power and detects nothing.
class MultiPitchImpl final : public ZoquenDSPBase, public ZoquenDSPInstance<MultiPitchImpl> {
  public:
    static constexpr double kDefaultThreshold = DEFAULT_THRESHOLD_MULTI;

  private:
    friend class ZoquenDSPInstance<MultiPitchImpl>;
    // The detector has no parameters of its own to keep.
    MultiPitchImpl(float, int, double) {}

    bool ProcessInputData(std::span<const float> block) override;
    std::optional<std::vector<float>> TransformData(std::span<const float> block) override;
    std::vector<float> NormalizedData(std::vector<float> data) override { return data; }
    std::vector<PitchDetectionResult> DetectPitch(std::span<const float> data) override;

    static constexpr int kResultCount = 10;
    static constexpr std::size_t kFeatureCount = 17920;
    std::vector<PitchDetectionResult> results = std::vector<PitchDetectionResult>(kResultCount);
};

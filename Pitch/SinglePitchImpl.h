#pragma once

#include "Pitch/YinPitch.h"
#include "Pitch/ZoquenDSPBase.h"

// YIN single pitch in the four steps of the family. A block with the same power as the one
// before gives an empty result.
class SinglePitchImpl final : public ZoquenDSPBase, public ZoquenDSPInstance<SinglePitchImpl> {
  public:
    static constexpr double kDefaultThreshold = DEFAULT_THRESHOLD_SINGLE;

  private:
    friend class ZoquenDSPInstance<SinglePitchImpl>;
    SinglePitchImpl(float sampleRate, int bufferSize, double threshold)
        : yin_(YinPitch::Create(sampleRate, bufferSize, threshold).valueOrNone()) {}

    bool ProcessInputData(std::span<const float> block) override;
    std::optional<std::vector<float>> TransformData(std::span<const float> block) override;
    std::vector<float> NormalizedData(std::vector<float> data) override;
    std::vector<PitchDetectionResult> DetectPitch(std::span<const float> data) override;

    // None when the settings were refused: every block is refused then.
    std::optional<YinPitch> yin_;
    float lastPower = 0.0f;
};

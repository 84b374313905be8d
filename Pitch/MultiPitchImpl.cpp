/*
 * Filters blocks by their power through IsNewPitch, then returns zero features and default
 * results, whatever samples those two steps receive.
 */
#include "Pitch/MultiPitchImpl.h"

#include "Pitch/PowerOnset.h"

bool MultiPitchImpl::ProcessInputData(std::span<const float> block) {
    return IsNewPitch(PowerOnset::BlockPower(block));
}

std::optional<std::vector<float>> MultiPitchImpl::TransformData(std::span<const float>) {
    return std::vector<float>(kFeatureCount, 0.0f);
}

std::vector<PitchDetectionResult> MultiPitchImpl::DetectPitch(std::span<const float>) {
    return results;
}

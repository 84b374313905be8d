/*
 * Runs YinPitch through the steps of ZoquenDSPBase, gated by its own comparison of block powers
 * instead of IsNewPitch, so the new-pitch listener is not called here.
 */
#include "Pitch/SinglePitchImpl.h"

#include "Pitch/PowerOnset.h"

bool SinglePitchImpl::ProcessInputData(std::span<const float> block) {
    // The later steps use yin_ unchecked and rely on this test.
    if (!yin_ || !yin_->Accepts(block)) {
        return false;
    }
    const float power = PowerOnset::BlockPower(block);
    // lastPower starts at 0, so a silent first block stops here too.
    if (power == lastPower) {
        return false;
    }
    lastPower = power;
    return true;
}

std::optional<std::vector<float>> SinglePitchImpl::TransformData(std::span<const float> block) {
    const std::span<const float> difference = yin_->Difference(block);
    return std::vector<float>(difference.begin(), difference.end());
}

std::vector<float> SinglePitchImpl::NormalizedData(std::vector<float> data) {
    return YinPitch::Normalize(data);
}

std::vector<PitchDetectionResult> SinglePitchImpl::DetectPitch(std::span<const float> data) {
    PitchDetectionResult result;
    yin_->Detect(data, result);
    return {result};
}

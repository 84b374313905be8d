/*
 * Drives one block through the four steps that the subclasses supply, stopping early when a block
 * brings nothing new, and shapes the outcome as one pitch or as a list.
 */
#include "Pitch/ZoquenDSPBase.h"

bool ZoquenDSPBase::IsNewPitch(float power) {
    const PowerOnset::Block block = powerOnset_.Add(power);
    // The listener runs here, before the block is transformed, on the caller's thread.
    if (block == PowerOnset::Block::Onset && onNewPitch_) {
        onNewPitch_();
    }
    return block != PowerOnset::Block::Unchanged;
}

std::optional<std::vector<PitchDetectionResult>> ZoquenDSPBase::Detect(
    std::span<const float> block) {
    if (!ProcessInputData(block)) {
        return std::nullopt;
    }
    std::optional<std::vector<float>> transformed = TransformData(block);
    if (!transformed) {
        return std::nullopt;
    }
    outputBuffer = NormalizedData(std::move(*transformed));
    return DetectPitch(outputBuffer);
}

PitchDetectionResult ZoquenDSPBase::GetPitch(std::span<const float> block) {
    const std::optional<std::vector<PitchDetectionResult>> found = Detect(block);
    return found && !found->empty() ? found->front() : emptyHz;
}

std::vector<PitchDetectionResult> ZoquenDSPBase::GetChord(std::span<const float> block) {
    std::optional<std::vector<PitchDetectionResult>> found = Detect(block);
    // An empty list from the steps is passed on as it is; emptyHz stands in for an early stop.
    return found ? std::move(*found) : std::vector<PitchDetectionResult>{emptyHz};
}

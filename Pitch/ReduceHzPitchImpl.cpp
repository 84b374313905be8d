/*
 * Finds several pitches in a block by handing each step that ZoquenDSPBase calls to SpectralPeaks:
 * power check, spectrum, scaling, peak search. The peak set is kept between blocks.
 */
#include "Pitch/ReduceHzPitchImpl.h"

#include "Pitch/PowerOnset.h"

namespace {

constexpr std::size_t kMaxPeaks = 14;
// Below this a block is taken for an empty recorder buffer.
constexpr float kSilentPower = 2e-11f;

}  // namespace

ReduceHzPitchImpl::ReduceHzPitchImpl(float sampleRate, int bufferSize, double threshold)
    : peaks_(sampleRate, bufferSize, static_cast<float>(threshold), kMaxPeaks) {}

bool ReduceHzPitchImpl::ProcessInputData(std::span<const float> block) {
    if (!peaks_.Accepts(block)) {
        return false;
    }
    const float power = PowerOnset::BlockPower(block);
    // The silence test comes first, so a quiet block neither enters the onset window nor changes
    // the power that the next block is compared with.
    return power >= kSilentPower && IsNewPitch(power);
}

std::optional<std::vector<float>> ReduceHzPitchImpl::TransformData(std::span<const float> block) {
    const std::span<const float> magnitudes = peaks_.Magnitudes(block);
    // Copied, since the span views a buffer in peaks_ that the next block overwrites.
    return std::vector<float>(magnitudes.begin(), magnitudes.end());
}

std::vector<float> ReduceHzPitchImpl::NormalizedData(std::vector<float> data) {
    SpectralPeaks::Normalize(data);
    return data;
}

std::vector<PitchDetectionResult> ReduceHzPitchImpl::DetectPitch(std::span<const float> data) {
    // Too many peaks leave the previous set in place.
    if (std::optional<std::set<float>> found = peaks_.Peaks(data)) {
        hzMany = std::move(*found);
    }
    return SpectralPeaks::ToResults(hzMany);
}

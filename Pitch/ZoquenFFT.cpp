/*
 * Offers two detectors over the same kind of block: YIN for one pitch, spectral peaks for several.
 * Each keeps its own record of the last power, so passing one block to both calls does not make
 * the second see it as old.
 */
#include "Pitch/ZoquenFFT.h"

namespace {

constexpr float kPeakLevel = 0.6f;
constexpr std::size_t kMaxPeaks = 9;

}  // namespace

// Without the test on bufferSize a negative one would turn into a huge buffer length.
ZoquenFFT::ZoquenFFT(float sampleRate, int bufferSize, double threshold)
    : yin_(YinPitch::Create(sampleRate, bufferSize, threshold).valueOrNone()),
      peaks_(sampleRate, bufferSize, kPeakLevel, kMaxPeaks),
      zoquenBuffer(static_cast<std::size_t>(bufferSize < 2 ? 0 : bufferSize / 2)) {}

std::optional<PitchDetectionResult> ZoquenFFT::GetPitch(std::span<const float> inputBuffer) {
    if (!yin_ || !yin_->Accepts(inputBuffer)) {
        return PitchDetectionResult();
    }
    const float power = PowerOnset::BlockPower(inputBuffer);
    // Unchanged power means the recorder handed the same block again: keep the last curve.
    if (power != lastPower) {
        const std::span<const float> difference = yin_->Difference(inputBuffer);
        zoquenBuffer.assign(difference.begin(), difference.end());
        lastPower = power;
    }
    // Before the first sound the curve is all 0, which normalises to 1 and so gives no pitch.
    yin_->Detect(YinPitch::Normalize(zoquenBuffer), result);
    return result;
}

std::optional<std::vector<PitchDetectionResult>> ZoquenFFT::GetPitchMany(
    std::span<const float> inputBuffer) {
    if (!peaks_.Accepts(inputBuffer)) {
        return std::nullopt;
    }
    const PowerOnset::Block block = powerOnset_.Add(PowerOnset::BlockPower(inputBuffer));
    if (block == PowerOnset::Block::Onset && onNewPitch_) {
        onNewPitch_();
    }
    if (block != PowerOnset::Block::Unchanged) {
        const std::span<float> magnitudes = peaks_.Magnitudes(inputBuffer);
        SpectralPeaks::Normalize(magnitudes);
        // Too many peaks leave the previous set in place.
        if (std::optional<std::set<float>> found = peaks_.Peaks(magnitudes)) {
            // An empty set replaces the old one too, so a block without peaks ends the previous
            // chord.
            hzMany = std::move(*found);
        }
    }
    if (hzMany.empty()) {
        return std::nullopt;
    }
    return SpectralPeaks::ToResults(hzMany);
}

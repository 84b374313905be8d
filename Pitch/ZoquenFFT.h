#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "Pitch/Common/IPitch.h"
#include "Pitch/PowerOnset.h"
#include "Pitch/SpectralPeaks.h"
#include "Pitch/YinPitch.h"
#include "foundation/Bean/PitchDetectionResult.h"

// Signal-based detector for one instrument line: YIN for the single pitch, normalised spectral
// peaks for several. Pitches are in Hz.
class ZoquenFFT final : public Common::IPitch {
  public:
    static constexpr int DEFAULT_OVERLAP = 1536;
    static constexpr int DEFAULT_BUFFER_SIZE = 4096;
    static constexpr double DEFAULT_THRESHOLD = 0.08;

    ZoquenFFT(float sampleRate, int bufferSize, double threshold = DEFAULT_THRESHOLD);

    // YIN over one block of bufferSize samples; a block of another size has no pitch. A block
    // with the same power as the one before keeps the previous detection.
    std::optional<PitchDetectionResult> GetPitch(std::span<const float> inputBuffer) override;
    // The spectral peaks of one block, one result each; nothing when there are none. A block
    // without new power keeps the previous peaks.
    std::optional<std::vector<PitchDetectionResult>> GetPitchMany(
        std::span<const float> inputBuffer) override;
    void Dispose() override {}

    // Called when the block power shows a new note (the detection gate of the practice flow).
    void SetOnNewPitch(std::function<void()> listener) { onNewPitch_ = std::move(listener); }

  private:
    // None when the settings were refused: every block is refused then.
    std::optional<YinPitch> yin_;
    SpectralPeaks peaks_;
    PitchDetectionResult result;
    float lastPower = 0.0f;
    // The difference function of the last block with new power.
    std::vector<float> zoquenBuffer;
    PowerOnset powerOnset_;
    std::set<float> hzMany;
    std::function<void()> onNewPitch_;
};

#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "Pitch/Common/ComplexFft.h"
#include "Pitch/Common/IPitch.h"
#include "Pitch/PitchDetectionResult.h"
#include "Pitch/PowerOnset.h"

// Signal-based detector for one instrument line: YIN with its correlation computed by FFT for
// the single pitch, and normalised spectral peaks for several. Pitches are in Hz.
class ZoquenFFT final : public Common::IPitch {
  public:
    static constexpr int DEFAULT_OVERLAP = 1536;
    static constexpr int DEFAULT_BUFFER_SIZE = 4096;
    static constexpr double DEFAULT_THRESHOLD = 0.08;

    ZoquenFFT(float sampleRate, int bufferSize, double threshold = DEFAULT_THRESHOLD);

    // YIN over one block of bufferSize samples; a block of another size has no pitch. A block
    // with the same power as the one before keeps the previous detection.
    std::optional<PitchDetectionResult> GetPitch(std::span<const float> inputBuffer) override;
    // The spectral peaks of one block, one result each; nothing when there are none.
    std::optional<std::vector<PitchDetectionResult>> GetPitchMany(
        std::span<const float> inputBuffer) override;
    void Dispose() override {}

    // Called when the block power shows a new note (the detection gate of the practice flow).
    void SetOnNewPitch(std::function<void()> listener) { onNewPitch_ = std::move(listener); }

  private:
    static constexpr float kPeakLevel = 0.6f;
    static constexpr std::size_t kMaxPeaks = 9;

    void DifferenceByFft(std::span<const float> block);
    // d'(tau) of the difference function in zoquenBuffer.
    std::vector<float> NormalizedDifference() const;
    void FillFromDips(const std::vector<float>& normalized);

    double threshold;
    float sampleRate;
    int bufferSize_;
    std::vector<float> zoquenBuffer;
    std::vector<float> audioBufferFFT;
    std::vector<float> kernel;
    std::vector<float> yinStyleACF;
    std::vector<float> audioBufferMold;
    Common::ComplexFft fft;
    PitchDetectionResult result;
    float lastPower = 0.0f;
    PowerOnset powerOnset_;
    std::set<float> hzMany;
    std::vector<float> freqs;
    std::vector<float> hamming_;
    std::function<void()> onNewPitch_;
};

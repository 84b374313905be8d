#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "Pitch/IPitchDetection.h"
#include "Pitch/PowerOnset.h"
#include "foundation/Bean/PitchDetectionResult.h"

// The signal-based detectors as one flow of four steps: check the block for new data,
// transform it, normalise the transform, detect pitches in it. The subclasses fill in the
// steps.
class ZoquenDSPBase : public IPitchDetection {
  public:
    static constexpr int SYS_OVERLAP = 1536;
    static constexpr int SYS_BUFFER_SIZE = 4096;
    static constexpr int SYS_BUFFER_HALF_SIZE = 2048;
    static constexpr double DEFAULT_THRESHOLD_SINGLE = 0.08;
    static constexpr double DEFAULT_THRESHOLD_MULTI = 0.8;
    static constexpr float kDefaultSampleRate = 48000.0f;

    // The first detected pitch; an empty result when the block brings nothing new or nothing is
    // found.
    PitchDetectionResult GetPitch(std::span<const float> block) final;
    // Every detected pitch; one empty result when the block brings nothing new.
    std::vector<PitchDetectionResult> GetChord(std::span<const float> block) final;

    // Called when the block power shows a new note (the detection gate of the practice flow).
    void SetOnNewPitch(std::function<void()> listener) { onNewPitch_ = std::move(listener); }

  protected:
    virtual bool ProcessInputData(std::span<const float> block) = 0;
    // Nothing when the block cannot be transformed.
    virtual std::optional<std::vector<float>> TransformData(std::span<const float> block) = 0;
    virtual std::vector<float> NormalizedData(std::vector<float> data) = 0;
    virtual std::vector<PitchDetectionResult> DetectPitch(std::span<const float> data) = 0;

    // The power onset of the block: false when its power brings no new data.
    bool IsNewPitch(float power);

  private:
    // The four steps; nothing on an early exit.
    std::optional<std::vector<PitchDetectionResult>> Detect(std::span<const float> block);

    std::vector<float> outputBuffer;
    PitchDetectionResult emptyHz;
    PowerOnset powerOnset_;
    std::function<void()> onNewPitch_;
};

// One lazily made detector per subclass. The first call's arguments make it; later calls get
// that same detector whatever they pass.
template <class Impl>
class ZoquenDSPInstance {
  public:
    static Impl& GetInstance(float sampleRate, int bufferSize, double threshold) {
        static Impl instance(sampleRate, bufferSize, threshold);
        return instance;
    }
    static Impl& GetInstance() {
        return GetInstance(ZoquenDSPBase::kDefaultSampleRate, ZoquenDSPBase::SYS_BUFFER_SIZE,
                           Impl::kDefaultThreshold);
    }
};

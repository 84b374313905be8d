#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace audio {

// Output for headless runs and machines without a sound device: mixes into a scratch buffer
// by the clock the caller drives and throws the sound away.
class NullAudioOutput : public AudioOutput {
  public:
    explicit NullAudioOutput(std::shared_ptr<Mixer> mixer);
    void advance(double seconds) override;
    bool isDevice() const override { return false; }
    std::int64_t framesMixed() const { return framesMixed_; }

  private:
    std::shared_ptr<Mixer> mixer_;
    std::vector<float> scratch_;
    double pendingFrames_ = 0.0;  // the part of a frame not yet mixed
    std::int64_t framesMixed_ = 0;
};

}  // namespace audio

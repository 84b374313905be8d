#pragma once

#include <SDL.h>

#include <mutex>
#include <vector>

#include "platform/audio/Recorder.h"
#include "platform/audio/SampleRing.h"

namespace audio {

// The microphone through SDL2 capture, mono float at the asked rate. SDL's callback thread
// writes into a ring of the newest bufferLength samples under a lock held for one copy.
class SdlCaptureRecorder : public Recorder {
  public:
    SdlCaptureRecorder();
    ~SdlCaptureRecorder() override;
    SdlCaptureRecorder(const SdlCaptureRecorder&) = delete;
    SdlCaptureRecorder& operator=(const SdlCaptureRecorder&) = delete;

    std::vector<std::string> deviceNames() override;
    // With no capture device (or SDL audio unavailable) nothing starts and runRecord() gives
    // nothing; lastError() says why.
    void audioRecordStart(int sampleRate, int bufferLength) override;
    std::optional<std::vector<float>> runRecord() override;
    void audioRecordStop() override;
    const std::string& lastError() const { return lastError_; }

  private:
    static void capture(void* self, Uint8* stream, int bytes);

    bool sdlReady_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::string lastError_;
    std::mutex mutex_;
    SampleRing ring_;
};

}  // namespace audio

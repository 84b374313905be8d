#pragma once

#include <SDL.h>

#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/audio/Recorder.h"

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
    void push(const float* samples, std::size_t count);

    bool sdlReady_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::string lastError_;
    std::mutex mutex_;
    std::vector<float> ring_;
    std::size_t writeAt_ = 0;
    std::size_t received_ = 0;  // samples since the start, capped at the ring's size
};

}  // namespace audio

#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace audio {

// The mixer on an SDL2 playback device, float32 stereo at the mixer's rate; SDL's callback
// thread pulls blocks from the mixer.
class SdlAudioOutput : public AudioOutput {
  public:
    // Null, with `error` set, when SDL audio or the device does not open.
    static std::unique_ptr<SdlAudioOutput> open(std::shared_ptr<Mixer> mixer, std::string& error);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void advance(double) override {}
    bool isDevice() const override { return true; }

  private:
    explicit SdlAudioOutput(std::shared_ptr<Mixer> mixer);
    static void fill(void* self, Uint8* stream, int bytes);

    std::shared_ptr<Mixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace audio

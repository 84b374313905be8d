#pragma once

#include <memory>
#include <string>

#include "platform/audio/Mixer.h"

namespace audio {

// Where the mixer's sound goes. The main loop calls advance() once per frame with the frame's
// time: a device output ignores it (the device pulls sound at its own pace), the null output
// moves the voices on by exactly that much, so headless runs stay deterministic.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void advance(double seconds) = 0;
    virtual bool isDevice() const = 0;
};

struct AudioOutputChoice {
    std::unique_ptr<AudioOutput> output;  // never null
    std::string message;                  // why there is no device output, when there is none
};

// The SDL2 device output when `useDevice` and a device opens, else the null output.
AudioOutputChoice openAudioOutput(std::shared_ptr<Mixer> mixer, bool useDevice);

}  // namespace audio

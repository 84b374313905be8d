#include "platform/audio/SdlAudioOutput.h"

#include <string_view>

#include "platform/audio/NullAudioOutput.h"

namespace audio {
namespace {
// About 10 ms at 48 kHz: short enough for taps to sound at once, long enough not to stutter.
constexpr Uint16 kBlockFrames = 512;
}  // namespace

SdlAudioOutput::SdlAudioOutput(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::shared_ptr<Mixer> mixer,
                                                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(std::move(mixer)));
    // The dummy driver (set for tests and CI) plays to nowhere on its own clock: the null output
    // serves that case and keeps the voices on the caller's clock.
    if (const char* driver = SDL_GetCurrentAudioDriver();
        driver == nullptr || std::string_view(driver) == "dummy") {
        error = "no sound device (SDL audio driver \"" + std::string(driver ? driver : "") + "\")";
        return nullptr;  // the destructor quits the subsystem
    }
    SDL_AudioSpec want{};
    want.freq = output->mixer_->sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBlockFrames;
    want.callback = &SdlAudioOutput::fill;
    want.userdata = output.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device takes.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (output->device_ == 0) {
        error = std::string("audio device: ") + SDL_GetError();
        return nullptr;  // the destructor quits the subsystem
    }
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* self, Uint8* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->mixer_->mix(reinterpret_cast<float*>(stream),
                        bytes / static_cast<int>(2 * sizeof(float)));
}

AudioOutputChoice openAudioOutput(std::shared_ptr<Mixer> mixer, bool useDevice) {
    if (!useDevice) {
        return {std::make_unique<NullAudioOutput>(std::move(mixer)), "no device wanted"};
    }
    std::string error;
    if (auto device = SdlAudioOutput::open(mixer, error)) {
        return {std::move(device), ""};
    }
    return {std::make_unique<NullAudioOutput>(std::move(mixer)), error};
}

}  // namespace audio

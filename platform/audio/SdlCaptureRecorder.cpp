#include "platform/audio/SdlCaptureRecorder.h"

#include <algorithm>
#include <string_view>

namespace audio {

SdlCaptureRecorder::SdlCaptureRecorder() {
    sdlReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!sdlReady_) {
        lastError_ = std::string("SDL audio: ") + SDL_GetError();
    }
}

SdlCaptureRecorder::~SdlCaptureRecorder() {
    audioRecordStop();
    if (sdlReady_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::vector<std::string> SdlCaptureRecorder::deviceNames() {
    std::vector<std::string> names;
    // The dummy driver's capture device hears only silence: it is no microphone.
    const char* driver = sdlReady_ ? SDL_GetCurrentAudioDriver() : nullptr;
    if (driver == nullptr || std::string_view(driver) == "dummy") {
        return names;
    }
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) {
            names.emplace_back(name);
        }
    }
    return names;
}

void SdlCaptureRecorder::audioRecordStart(int sampleRate, int bufferLength) {
    audioRecordStop();
    if (sampleRate <= 0 || bufferLength <= 0) {
        lastError_ = "bad recording rate or length";
        return;
    }
    const std::vector<std::string> names = deviceNames();
    if (names.empty()) {
        lastError_ = "no capture device";
        return;
    }
    {
        const std::scoped_lock held(mutex_);
        ring_.assign(static_cast<std::size_t>(bufferLength), 0.f);
        writeAt_ = 0;
        received_ = 0;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlCaptureRecorder::capture;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(names.front().c_str(), 1, &want, &have, 0);
    if (device_ == 0) {
        lastError_ = std::string("capture device: ") + SDL_GetError();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void SdlCaptureRecorder::audioRecordStop() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
    }
}

void SdlCaptureRecorder::capture(void* self, Uint8* stream, int bytes) {
    static_cast<SdlCaptureRecorder*>(self)->push(reinterpret_cast<const float*>(stream),
                                                 static_cast<std::size_t>(bytes) / sizeof(float));
}

void SdlCaptureRecorder::push(const float* samples, std::size_t count) {
    const std::scoped_lock held(mutex_);
    const std::size_t size = ring_.size();
    for (std::size_t i = 0; i < count; ++i) {
        ring_[writeAt_] = samples[i];
        writeAt_ = (writeAt_ + 1) % size;
    }
    received_ = std::min(received_ + count, size);
}

std::optional<std::vector<float>> SdlCaptureRecorder::runRecord() {
    const std::scoped_lock held(mutex_);
    if (device_ == 0 || received_ == 0) {
        return std::nullopt;
    }
    // Oldest first: the ring from the write position round to just before it.
    std::vector<float> newest(ring_.size());
    std::rotate_copy(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(writeAt_),
                     ring_.end(), newest.begin());
    return newest;
}

}  // namespace audio

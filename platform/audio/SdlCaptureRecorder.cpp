/*
 * Captures from the default microphone through an SDL callback that pushes into the ring, from
 * which runRecord() copies. A nonzero device_ marks an open recording; the callback does not touch
 * it, so the mutex guards only the ring. Starting goes through a stop first, and the destructor
 * stops before it quits SDL audio.
 */
#include "platform/audio/SdlCaptureRecorder.h"

#include <string_view>

#include "platform/audio/CaptureChunk.h"

namespace audio {

SdlCaptureRecorder::SdlCaptureRecorder() {
    sdlReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!sdlReady_) {
        lastError_ = std::string("SDL audio: ") + SDL_GetError();
    }
}

SdlCaptureRecorder::~SdlCaptureRecorder() {
    audioRecordStop();
    // Quits only what the constructor started, since SDL counts the subsystem's users.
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
    // The 1 here and below asks for capture devices, not playback ones.
    const int count = SDL_GetNumAudioDevices(1);
    if (count < 0) {  // SDL cannot list them but has a default one
        names.emplace_back("default capture device");
    }
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) {
            names.emplace_back(name);
        }
    }
    return names;
}

void SdlCaptureRecorder::audioRecordStart(int sampleRate, int bufferLength) {
    // Closing first means that a start refused below leaves no earlier recording running.
    audioRecordStop();
    if (sampleRate <= 0 || bufferLength <= 0) {
        lastError_ = "bad recording rate or length";
        return;
    }
    if (deviceNames().empty()) {
        lastError_ = "no capture device";
        return;
    }
    {
        // Empties the ring before the device opens, so no sound from an earlier recording is
        // returned.
        const std::scoped_lock held(mutex_);
        ring_.reset(static_cast<std::size_t>(bufferLength));
    }
    // The open call allows no changes to this spec, so SDL converts and capture() gets mono floats
    // at the asked rate.
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(kCaptureChunk);
    want.callback = &SdlCaptureRecorder::capture;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The system's default microphone: the one the user chose in the desktop's settings.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        lastError_ = std::string("capture device: ") + SDL_GetError();
        return;
    }
    // SDL opens a device paused; this lets the callbacks begin.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlCaptureRecorder::audioRecordStop() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
    }
}

void SdlCaptureRecorder::capture(void* self, Uint8* stream, int bytes) {
    auto* recorder = static_cast<SdlCaptureRecorder*>(self);
    const std::scoped_lock held(recorder->mutex_);
    recorder->ring_.push(reinterpret_cast<const float*>(stream),
                         static_cast<std::size_t>(bytes) / sizeof(float));
}

std::optional<std::vector<float>> SdlCaptureRecorder::runRecord() {
    if (device_ == 0) {
        return std::nullopt;
    }
    const std::scoped_lock held(mutex_);
    return ring_.newest();
}

}  // namespace audio

#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace audio {
class AudioSource;
class Recorder;
}  // namespace audio

// The microphone as both test scenes hear it: one-second buffers at 16 kHz, each played back
// as it arrives. The recorder hands out the newest second on every call, so a new second is
// fetched only once a second has passed since the last one; play-back then follows the room
// one second late instead of restarting every frame.
class MicSecondFeed {
  public:
    static constexpr int kSampleRate = 16000;
    static constexpr int kBufferLength = 16000;

    // The recorder and mixer of the current services (either may be absent).
    MicSecondFeed();
    ~MicSecondFeed();
    MicSecondFeed(const MicSecondFeed&) = delete;
    MicSecondFeed& operator=(const MicSecondFeed&) = delete;

    // Starts the recorder when there is a capture device; false (nothing recorded) otherwise.
    bool Start();
    bool Started() const { return ob != nullptr; }
    // The newest second when a second has passed since the last one (`now` in seconds), else
    // nothing; nothing before Start.
    std::optional<std::vector<float>> Fetch(double now);
    // A mono clip "testSound" at 16 kHz, played from its start (a new one stops the last).
    void PlayBack(std::vector<float> buffer);

    const audio::AudioSource* Source() const { return audioSource.get(); }

  private:
    audio::Recorder* recorder_ = nullptr;
    audio::Recorder* ob = nullptr;  // the recorder once it was started
    std::unique_ptr<audio::AudioSource> audioSource;
    std::optional<double> lastFetch_;
};

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audio {

// Settings shared by every voice of one source (its clip and its one-shots): a source's volume,
// pause and listener setting act on all that it is sounding.
struct VoiceGroup {
    float volume = 1.f;
    bool paused = false;
    bool ignoreListenerVolume = false;
};

// One clip sounding: where it is and how loud. Read and written only under the mixer's lock.
struct Voice {
    ClipPtr clip;
    std::shared_ptr<VoiceGroup> group;
    double position = 0.0;  // in frames of the clip
    float gain = 1.f;       // the one-shot volume scale
    bool loop = false;
    bool inMixer = false;
};

// Mixes every sounding voice into float32 stereo at one output rate, resampling each clip from
// its own rate as it plays. The output thread calls mix(); the main thread changes voices
// through lock(), held only for a few assignments, so neither side waits long.
class Mixer {
  public:
    static constexpr int kDefaultRate = 48000;
    explicit Mixer(int sampleRate = kDefaultRate);

    int sampleRate() const { return sampleRate_; }

    std::unique_lock<std::mutex> lock() const { return std::unique_lock(mutex_); }

    // These four expect lock() to be held by the caller.
    void addLocked(const std::shared_ptr<Voice>& voice);
    void removeLocked(const std::shared_ptr<Voice>& voice);
    void removeGroupLocked(const VoiceGroup* group);
    bool groupSoundingLocked(const VoiceGroup* group) const;

    // The engine's listener volume (0 to 1); voices of groups that ignore it skip it.
    void setListenerVolume(float volume);
    float listenerVolume() const;

    // Writes `frames` interleaved stereo frames (silence where nothing plays) and moves every
    // voice on; voices that reach their end leave the mixer with their position back at 0.
    void mix(float* out, int frames);
    // Called from mix() with each finished block, on the thread that mixes: tools see when a
    // sound leaves the mixer. The observer must return quickly.
    using BlockObserver = std::function<void(const float* out, int frames)>;
    void setBlockObserver(BlockObserver observer);

  private:
    void mixVoice(Voice& voice, float listener, float* out, int frames) const;

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    float listenerVolume_ = 1.f;
    BlockObserver observer_;
};

}  // namespace audio

#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace audio {

// A player of one clip at a time plus any number of one-shots, shaped after a game engine's
// audio source. A plain object: the engine component that stands for a scene's audio source
// owns one. All calls are for the main thread; they return at once.
class AudioSource {
  public:
    explicit AudioSource(std::shared_ptr<Mixer> mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Setting a clip stops what the source's own clip was playing (one-shots sound on).
    void setClip(ClipPtr clip);
    const ClipPtr& clip() const { return clip_; }

    // Plays the clip from its start (also when paused); a missing or empty clip sounds nothing.
    void play();
    // Pause keeps the place of the clip and of the one-shots; unPause goes on from there.
    void pause();
    void unPause();
    // Stops the clip and the one-shots; the clip's time goes back to 0.
    void stop();
    // Plays `clip` once on top of whatever plays, at the source's volume times `volumeScale`.
    void playOneShot(ClipPtr clip, float volumeScale = 1.f);

    // True while the clip or a one-shot sounds and the source is not paused.
    bool isPlaying() const;
    // Seconds into the clip (0 when stopped or ended).
    float time() const;

    void setVolume(float volume);
    float volume() const;
    void setLoop(bool loop);
    bool loop() const;
    void setIgnoreListenerVolume(bool ignore);
    bool ignoreListenerVolume() const;

  private:
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<VoiceGroup> group_;
    std::shared_ptr<Voice> voice_;
    ClipPtr clip_;
};

}  // namespace audio

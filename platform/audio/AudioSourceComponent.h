#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace audio {

// A scene's audio source: an engine component that plays through the mixer of
// platform::Services. Its settings are kept on the component, so a scene built without a
// mixer (a test, a run without sound) behaves the same and only stays silent. Disabling the
// component stops it; enabling it again plays the clip when playOnAwake is set.
class AudioSourceComponent : public engine::Component {
  public:
    // Plays the clip whenever the component becomes enabled, as audio sources do by default.
    bool playOnAwake = true;

    void setClip(ClipPtr clip);
    const ClipPtr& clip() const { return clip_; }

    void play();
    void pause();
    void unPause();
    void stop();
    void playOneShot(ClipPtr clip, float volumeScale = 1.f);
    bool isPlaying() const;
    float time() const;

    void setVolume(float volume);
    float volume() const { return volume_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    void setIgnoreListenerVolume(bool ignore);
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }

    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    std::unique_ptr<AudioSource> source_;  // null without a mixer
    ClipPtr clip_;
    float volume_ = 1.f;
    bool loop_ = false;
    bool ignoreListenerVolume_ = false;
};

}  // namespace audio

#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

// A scene object's audio source: an audio::AudioSource owned by a component, over the mixer of
// the installed services (a private silent mixer when there is none, so callers never check).
// It stands in for the engine's own audio component until that exists; the calls are the
// audio source's own, so users do not change when it is swapped.
class SceneAudioSource : public engine::Component, public audio::AudioSource {
  public:
    SceneAudioSource();

    // Plays the clip whenever the component becomes enabled, as audio sources do by default.
    bool playOnAwake = true;

    // The listener volume every source that does not ignore it is scaled by.
    static void SetListenerVolume(float volume);
    static float ListenerVolume();

  protected:
    void onEnable() override;
};

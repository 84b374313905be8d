/*
 * Puts an audio source on the installed services' mixer and starts its clip when the component is
 * enabled.
 */
#include "foundation/Manager/SceneAudioSource.h"

#include "platform/services/Services.h"

namespace {
std::shared_ptr<audio::Mixer> mixerOrSilent() {
    if (auto mixer = platform::Services::current().mixer)
        return mixer;
    // Sources made without a mixer service get a separate mixer each, so the base class is still
    // given a valid one.
    return std::make_shared<audio::Mixer>();
}
}  // namespace

SceneAudioSource::SceneAudioSource() : audio::AudioSource(mixerOrSilent()) {}

void SceneAudioSource::SetListenerVolume(float volume) {
    if (auto& mixer = platform::Services::current().mixer)
        mixer->setListenerVolume(volume);
}

float SceneAudioSource::ListenerVolume() {
    const auto& mixer = platform::Services::current().mixer;
    // Reads as full volume without a mixer; SetListenerVolume then drops its value.
    return mixer ? mixer->listenerVolume() : 1.f;
}

void SceneAudioSource::onEnable() {
    if (playOnAwake && clip())
        play();
}

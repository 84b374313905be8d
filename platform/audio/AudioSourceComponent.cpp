/*
 * Keeps the settings on the component and mirrors them into an AudioSource that awake() makes when
 * there is a mixer and onDestroy() drops. Setters store the value first and pass it on if the
 * source exists; playback calls without a source do nothing. awake() has to come before
 * onEnable(), or playOnAwake finds no source to play.
 */
#include "platform/audio/AudioSourceComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Services.h"

namespace audio {

void AudioSourceComponent::awake() {
    const auto& mixer = platform::Services::current().mixer;
    if (!mixer)
        return;
    source_ = std::make_unique<AudioSource>(mixer);
    // Settings made before awake() were only stored, so they are handed to the new source here.
    source_->setClip(clip_);
    source_->setVolume(volume_);
    source_->setLoop(loop_);
    source_->setIgnoreListenerVolume(ignoreListenerVolume_);
}

void AudioSourceComponent::onEnable() {
    if (playOnAwake)
        play();
}

// A stop, not a pause: one-shots end too, and the clip does not resume from its old place when the
// component is enabled again.
void AudioSourceComponent::onDisable() {
    stop();
}

// The source's destructor takes its voices out of the mixer. Later playback calls are silent,
// while the stored settings can still be read.
void AudioSourceComponent::onDestroy() {
    source_.reset();
}

void AudioSourceComponent::setClip(ClipPtr clip) {
    clip_ = std::move(clip);
    if (source_)
        source_->setClip(clip_);
}

void AudioSourceComponent::play() {
    if (source_)
        source_->play();
}

void AudioSourceComponent::pause() {
    if (source_)
        source_->pause();
}

void AudioSourceComponent::unPause() {
    if (source_)
        source_->unPause();
}

void AudioSourceComponent::stop() {
    if (source_)
        source_->stop();
}

void AudioSourceComponent::playOneShot(ClipPtr clip, float volumeScale) {
    if (source_)
        source_->playOneShot(std::move(clip), volumeScale);
}

bool AudioSourceComponent::isPlaying() const {
    return source_ && source_->isPlaying();
}

float AudioSourceComponent::time() const {
    return source_ ? source_->time() : 0.f;
}

void AudioSourceComponent::setVolume(float volume) {
    // Kept as the source keeps it, so a silent run reads back what a sounding one would.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    if (source_)
        source_->setVolume(volume_);
}

void AudioSourceComponent::setLoop(bool loop) {
    loop_ = loop;
    if (source_)
        source_->setLoop(loop);
}

void AudioSourceComponent::setIgnoreListenerVolume(bool ignore) {
    ignoreListenerVolume_ = ignore;
    if (source_)
        source_->setIgnoreListenerVolume(ignore);
}

// The cast is unchecked, so the prototype must be an AudioSourceComponent. Going through the
// setters updates a live source too, and setClip() stops the clip it was playing; whether the
// prototype is playing is not copied.
void AudioSourceComponent::copySettingsFrom(const engine::Component& prototype) {
    const auto& p = static_cast<const AudioSourceComponent&>(prototype);
    playOnAwake = p.playOnAwake;
    setClip(p.clip_);
    setVolume(p.volume_);
    setLoop(p.loop_);
    setIgnoreListenerVolume(p.ignoreListenerVolume_);
}

}  // namespace audio

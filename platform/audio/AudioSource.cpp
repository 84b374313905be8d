/*
 * Drives one reusable voice for the source's own clip and a new voice for each one-shot, tied
 * together by a shared group that carries pause and volume. Voices and groups the mixer may be
 * using are touched only while its lock is held, which the mixer methods ending in Locked also
 * count on.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

float sanitizedVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

}  // namespace

AudioSource::AudioSource(std::shared_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)),
      group_(std::make_shared<VoiceGroup>()),
      voice_(std::make_shared<Voice>()) {
    voice_->group = group_;
}

// Removing by group also ends the one-shots, to which the source keeps no pointers of its own.
AudioSource::~AudioSource() {
    const auto held = mixer_->lock();
    mixer_->removeGroupLocked(group_.get());
}

void AudioSource::setClip(ClipPtr clip) {
    const auto held = mixer_->lock();
    mixer_->removeLocked(voice_);
    // The voice keeps its former clip until play() hands it clip_; with the position at 0, time()
    // reads 0 meanwhile.
    voice_->position = 0.0;
    clip_ = std::move(clip);
}

void AudioSource::play() {
    const auto held = mixer_->lock();
    // Taken out before it is added again, so a restart never leaves the same voice in the mixer
    // twice.
    mixer_->removeLocked(voice_);
    // Pause belongs to the group, so one-shots that were paused go on as well.
    group_->paused = false;
    voice_->clip = clip_;
    voice_->position = 0.0;
    mixer_->addLocked(voice_);
}

void AudioSource::pause() {
    const auto held = mixer_->lock();
    group_->paused = true;
}

void AudioSource::unPause() {
    const auto held = mixer_->lock();
    group_->paused = false;
}

void AudioSource::stop() {
    const auto held = mixer_->lock();
    mixer_->removeGroupLocked(group_.get());
    voice_->position = 0.0;
    group_->paused = false;
}

void AudioSource::playOneShot(ClipPtr clip, float volumeScale) {
    auto shot = std::make_shared<Voice>();
    shot->clip = std::move(clip);
    shot->group = group_;
    // Bounded only from below: a scale of 2 stays 2, while negative or non-finite scales give
    // silence.
    shot->gain = std::isfinite(volumeScale) ? std::max(volumeScale, 0.f) : 0.f;
    // The lock can wait until here because the mixer does not know the new voice yet.
    const auto held = mixer_->lock();
    mixer_->addLocked(shot);
}

bool AudioSource::isPlaying() const {
    const auto held = mixer_->lock();
    return !group_->paused && mixer_->groupSoundingLocked(group_.get());
}

float AudioSource::time() const {
    const auto held = mixer_->lock();
    if (!voice_->clip || voice_->clip->empty()) {
        return 0.f;
    }
    return static_cast<float>(voice_->position / voice_->clip->sampleRate());
}

void AudioSource::setVolume(float volume) {
    const auto held = mixer_->lock();
    group_->volume = sanitizedVolume(volume);
}

float AudioSource::volume() const {
    const auto held = mixer_->lock();
    return group_->volume;
}

void AudioSource::setLoop(bool loop) {
    const auto held = mixer_->lock();
    voice_->loop = loop;
}

bool AudioSource::loop() const {
    const auto held = mixer_->lock();
    return voice_->loop;
}

void AudioSource::setIgnoreListenerVolume(bool ignore) {
    const auto held = mixer_->lock();
    group_->ignoreListenerVolume = ignore;
}

bool AudioSource::ignoreListenerVolume() const {
    const auto held = mixer_->lock();
    return group_->ignoreListenerVolume;
}

}  // namespace audio

/*
 * Keeps loaded clips and turns each play into a fresh voice handed to the shared mixer, while a
 * queue of those voices, oldest first, enforces the stream limit. The queue is touched only with
 * the mixer's lock held, and a voice that has ended is known by its cleared inMixer flag.
 */
#include "platform/audio/SoundPool.h"

#include <algorithm>
#include <cmath>

namespace audio {

SoundPool::SoundPool(std::shared_ptr<Mixer> mixer, int maxStreams)
    : mixer_(std::move(mixer)), maxStreams_(std::max(maxStreams, 1)) {}

SoundPool::~SoundPool() {
    const auto held = mixer_->lock();
    for (const auto& stream : streams_) {
        mixer_->removeLocked(stream);
    }
}

int SoundPool::load(ClipPtr clip) {
    if (!clip || clip->empty()) {
        return 0;
    }
    sounds_.push_back(std::move(clip));
    // The id is the clip's index plus one, which keeps 0 free for failure.
    return static_cast<int>(sounds_.size());
}

int SoundPool::play(int soundId, float volume) {
    if (soundId < 1 || soundId > static_cast<int>(sounds_.size())) {
        return 0;
    }
    auto voice = std::make_shared<Voice>();
    voice->clip = sounds_[static_cast<std::size_t>(soundId - 1)];
    voice->group = std::make_shared<VoiceGroup>();
    // A NaN would pass through the clamp, so a volume that is not finite becomes silence.
    voice->group->volume = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    voice->group->ignoreListenerVolume = true;
    const auto held = mixer_->lock();
    // Ended voices go first, so a sound still playing is cut only when it really holds a needed
    // place.
    dropEndedLocked();
    if (static_cast<int>(streams_.size()) >= maxStreams_) {
        mixer_->removeLocked(streams_.front());
        streams_.pop_front();
    }
    mixer_->addLocked(voice);
    streams_.push_back(std::move(voice));
    return ++lastStreamId_;
}

int SoundPool::activeStreams() const {
    const auto held = mixer_->lock();
    return static_cast<int>(
        std::count_if(streams_.begin(), streams_.end(), [](const auto& v) { return v->inMixer; }));
}

void SoundPool::dropEndedLocked() {
    std::erase_if(streams_, [](const std::shared_ptr<Voice>& v) { return !v->inMixer; });
}

}  // namespace audio

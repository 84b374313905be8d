/*
 * Sums the sounding voices into one stereo block per mix() call and drops those that have ended.
 * The voice list, the voices' positions and the listener volume are shared between threads under
 * one mutex. The Locked methods rely on the caller holding it, while the other public methods that
 * touch this state take it themselves and must not be called with it held.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace audio {

// mixVoice() divides by the rate, so it must be above zero.
Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultRate) {}

// The flag keeps a voice from being listed, and so mixed, twice. An empty clip is refused because
// mixVoice() takes frames() - 1 as its last index.
void Mixer::addLocked(const std::shared_ptr<Voice>& voice) {
    if (!voice->inMixer && voice->clip && !voice->clip->empty()) {
        voice->inMixer = true;
        voices_.push_back(voice);
    }
}

void Mixer::removeLocked(const std::shared_ptr<Voice>& voice) {
    voice->inMixer = false;
    std::erase(voices_, voice);
}

void Mixer::removeGroupLocked(const VoiceGroup* group) {
    std::erase_if(voices_, [group](const std::shared_ptr<Voice>& v) {
        if (v->group.get() != group) {
            return false;
        }
        v->inMixer = false;
        return true;
    });
}

bool Mixer::groupSoundingLocked(const VoiceGroup* group) const {
    return std::any_of(voices_.begin(), voices_.end(), [group](const std::shared_ptr<Voice>& v) {
        return v->group.get() == group;
    });
}

void Mixer::setListenerVolume(float volume) {
    const auto held = lock();
    // NaN would pass through clamp unchanged, so anything not finite becomes silence.
    listenerVolume_ = std::clamp(std::isfinite(volume) ? volume : 0.f, 0.f, 1.f);
}

float Mixer::listenerVolume() const {
    const auto held = lock();
    return listenerVolume_;
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::size_t>(std::max(frames, 0)), 0.f);
    const auto held = lock();
    for (const auto& voice : voices_) {
        if (!voice->group->paused) {
            mixVoice(*voice, listenerVolume_, out, frames);
        }
    }
    std::erase_if(voices_, [](const std::shared_ptr<Voice>& v) {
        const bool ended = !v->loop && v->position >= static_cast<double>(v->clip->frames());
        if (ended) {
            v->inMixer = false;
            v->position = 0.0;
        }
        return ended;
    });
    for (int i = 0; i < 2 * frames; ++i) {
        out[i] = std::clamp(out[i], -1.f, 1.f);
    }
    // Runs with the lock still held, so the observer must not call back into methods that take it.
    if (observer_) {
        observer_(out, frames);
    }
}

void Mixer::setBlockObserver(BlockObserver observer) {
    const auto held = lock();
    observer_ = std::move(observer);
}

void Mixer::mixVoice(Voice& voice, float listener, float* out, int frames) const {
    const AudioClip& clip = *voice.clip;
    const std::vector<float>& s = clip.samples();
    const auto length = static_cast<double>(clip.frames());
    const std::size_t last = clip.frames() - 1;
    const bool stereo = clip.channels() == 2;
    // Clip frames per output frame: a 24000 Hz clip at 48000 Hz moves on by 0.5, so every second
    // output frame falls halfway between two clip frames.
    const double step = static_cast<double>(clip.sampleRate()) / sampleRate_;
    const float gain =
        voice.gain * voice.group->volume * (voice.group->ignoreListenerVolume ? 1.f : listener);
    double pos = voice.position;
    for (int f = 0; f < frames; ++f) {
        if (pos >= length) {
            if (!voice.loop) {
                break;
            }
            // Keeps the overshoot, so a loop does not drift: at length 100, 100.5 goes on at 0.5.
            pos = std::fmod(pos, length);
        }
        const auto i = static_cast<std::size_t>(pos);
        const auto frac = static_cast<float>(pos - static_cast<double>(i));
        // A looping clip reads its start after its end, a plain one holds its last frame.
        const std::size_t j = i < last ? i + 1 : (voice.loop ? 0 : last);
        float left;
        float right;
        if (stereo) {
            left = s[2 * i] + (s[2 * j] - s[2 * i]) * frac;
            right = s[2 * i + 1] + (s[2 * j + 1] - s[2 * i + 1]) * frac;
        } else {
            left = right = s[i] + (s[j] - s[i]) * frac;
        }
        out[2 * f] += gain * left;
        out[2 * f + 1] += gain * right;
        pos += step;
    }
    // A plain voice keeps a position at or past the length, by which mix() knows it has ended.
    voice.position = voice.loop && pos >= length ? std::fmod(pos, length) : pos;
}

}  // namespace audio

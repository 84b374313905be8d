#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace audio {

// Short sounds loaded ahead and played by id, shaped after a phone's sound pool: playing only
// puts a voice into the mixer, so a sound starts with the next output block. Like the phone's
// pool it plays at its own volume, apart from the engine's listener volume.
class SoundPool {
  public:
    SoundPool(std::shared_ptr<Mixer> mixer, int maxStreams);
    ~SoundPool();
    SoundPool(const SoundPool&) = delete;
    SoundPool& operator=(const SoundPool&) = delete;

    // The sound's id (1, 2, ...), or 0 for a missing or empty clip.
    int load(ClipPtr clip);
    // Plays a loaded sound at `volume` (0 to 1); the stream id (1, 2, ...), or 0 when the id is
    // unknown. With every stream busy the oldest stream makes way.
    int play(int soundId, float volume = 1.f);
    // How many streams are sounding now.
    int activeStreams() const;

  private:
    void dropEndedLocked();

    std::shared_ptr<Mixer> mixer_;
    const int maxStreams_;
    std::vector<ClipPtr> sounds_;
    std::deque<std::shared_ptr<Voice>> streams_;
    int lastStreamId_ = 0;
};

}  // namespace audio

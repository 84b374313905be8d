#pragma once

namespace audio {

// The engine's listener volume (0 to 1) on the mixer of platform::Services; sources that
// ignore the listener volume are not affected. Without a mixer it reads 1 and setting does
// nothing.
class AudioListener {
  public:
    static float volume();
    static void setVolume(float volume);
};

}  // namespace audio

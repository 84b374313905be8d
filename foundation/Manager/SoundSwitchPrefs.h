#pragma once

#include <string>

// The two switches of sound effects and music in the preferences (1 on, 0 off). Without a
// preferences service reads answer the fallback and writes are dropped.
class SoundSwitchPrefs {
  public:
    static constexpr const char* kSoundOn = "sound_on";
    static constexpr const char* kMusicOn = "music_on";

    static int Get(const std::string& key, int fallback);
    // Writes and saves at once.
    static void Set(const std::string& key, int value);
};

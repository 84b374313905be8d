#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/FluidSynthRenderer.h"

namespace audio {

// How one named sound is made: its notes, its length and the file it is cached in.
struct SoundRecipe {
    std::string cacheFile;
    std::vector<SoundEvent> events;
    float seconds = 0.f;
};

// The closed table of the sounds the app asks for by name:
// - "Audio/88/<note>" for each of the 88 piano keys ("Audio/88/A0" ... "Audio/88/C8");
// - the effects: "Audio/single-miss" (a key without a bubble), "Audio/click" (the metronome and
//   count-in beat), "Audio/bubble-pop", "Audio/bubble-pop-second" and "Audio/second-entrance"
//   (the three clips of the Single mode's second background), "Audio/combo-20", "-30", "-40",
//   "-50" (the combo banner), "Audio/background-music" (the music loop);
// - the Rhythm mode's pool sounds by their file names: "RhythmDrum1.mp3" (beat),
//   "RhythmDrum2.mp3" (tap), "C5.mp3" and "G4.mp3" (the hands' audition notes).
// Any other name has no recipe.
std::optional<SoundRecipe> soundRecipe(std::string_view name);

// A piano key struck at `start` and held for `holdSeconds`.
SoundEvent pianoNote(int key, float start, float holdSeconds);

}  // namespace audio

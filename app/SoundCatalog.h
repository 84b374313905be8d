#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/FluidSynthRenderer.h"

namespace app {

// The closed table of the sounds the app asks for by name:
// - "Audio/88/<note>" for each of the 88 piano keys ("Audio/88/A0" ... "Audio/88/C8");
// - the effects: "Audio/single-miss" (a key without a bubble), "Audio/click" (the metronome and
//   count-in beat), "Audio/bubble-pop", "Audio/bubble-pop-second" and "Audio/second-entrance"
//   (the three clips of the Single mode's second background), "Audio/combo-20", "-30", "-40",
//   "-50" (the combo banner), "Audio/background-music" (the music loop);
// - the Rhythm mode's pool sounds by their file names: "RhythmDrum1.mp3" (beat),
//   "RhythmDrum2.mp3" (tap), "C5.mp3" and "G4.mp3" (the hands' audition notes).
// Any other name has no recipe.
std::optional<audio::SoundRecipe> soundRecipe(std::string_view name);

}  // namespace app

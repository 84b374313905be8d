#pragma once

#include <random>
#include <span>

namespace modeltrain {

// Sounds without a pitch that a microphone hears while nobody plays, added to `audio` at an
// RMS of `level` while they sound; every detail is drawn from `random`.

// Murmured speech: noise through two to four formant bands that move from syllable to
// syllable, two to seven syllables a second, with pauses.
void AddMurmur(std::span<float> audio, float level, std::mt19937& random);

// Knocks and thumps: one to five blows, each a click and a few inharmonic modes (the lowest
// 30 to 400 Hz) that die within 5 to 80 ms.
void AddKnocks(std::span<float> audio, float level, std::mt19937& random);

}  // namespace modeltrain

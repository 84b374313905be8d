#pragma once

#include <random>
#include <span>

// Sounds a room holds besides the instrument, which the detector must not name: added into a
// recording from sample `from` on, at the standard deviation `level` over the samples they
// sound in.

// Speech-shaped noise: hiss weighted as voices are (most power from 200 Hz to 1 kHz, formant
// lifts near 500, 1500 and 2500 Hz) whose loudness comes and goes at a syllable's rate (4 to
// 5 a second), pausing between phrases.
void AddSpeechLikeNoise(std::span<float> audio, std::size_t from, float level,
                        std::mt19937& random);

// Knocks on a wooden door: `knocks` blows about a sixth of a second apart, each a click and
// the panel's few inharmonic modes (drawn between 70 Hz and 1.2 kHz) dying within some 40 ms.
void AddDoorKnocks(std::span<float> audio, std::size_t from, int knocks, float level,
                   std::mt19937& random);

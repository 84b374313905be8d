#pragma once

#include <vector>

#include "tools/modeltrain/WindowCase.h"

namespace modeltrain {

// The trainer's own piano-like tone, a timbre no soundfont has: each note is a sum of partials
// stretched as a stiff string's are (partial n at n f0 sqrt(1 + B n^2)), struck a little off
// the string's end (some partials weak), each falling off faster the higher it is, with two
// strings a little apart (beats) and a short thump of the hammer; a released note is damped
// within a tenth of a second. The case's stretch, dullness and ringing shape the sound, its
// detune shifts every note. Returns `samples` samples from the window's start at the
// detector's rate; the same case always sounds the same.
std::vector<float> SynthesisePiano(const WindowCase& windowCase, int samples);

}  // namespace modeltrain

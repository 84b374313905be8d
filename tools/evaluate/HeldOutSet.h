#pragma once

#include <string>
#include <vector>

#include "tools/modeltrain/WindowCase.h"

// The windows the shipped detector is measured on, grouped as they are reported: what is
// played and how the recording is spoiled. The sound is rendered later, in one order, so the
// same set always sounds the same.
struct HeldOutCase {
    // What is played (nothing: the window must name nothing) and the filters and noise.
    modeltrain::WindowCase played;
    // Above 0: noise this many dB below the rendered sound's RMS, in place of played's level.
    float noiseBelowDb = 0.0f;
    // A sound besides the instrument, from the stroke's time on (see UnpitchedSounds.h).
    enum class Unpitched { None, SpeechLikeNoise, DoorKnocks };
    Unpitched unpitched = Unpitched::None;
    float unpitchedLevel = 0.0f;
};

struct HeldOutGroup {
    std::string name;  // "single notes C2-C6, noise only"
    std::vector<HeldOutCase> cases;
    float goal = 1.0f;  // the least share of cases to be named exactly
    // With keys played: the least share of cases heard at all, and the longest median time
    // from the stroke until its keys were all named.
    float heardGoal = 0.0f;
    float medianMsGoal = 0.0f;  // 0: none
    // The most onsets that no stroke explains (before it, after its own, or with nothing
    // played), as a share of the cases: each opens the gate for the worker on no new note.
    float falseOnsetGoal = 0.01f;
};

// The held-out chords (see HeldOutChords.h) and a melody note over a lower triad, each played
// plainly and again with noise, a low-cut filter and 25 cents of detuning, with each of those
// alone and in a room; silence and noise alone, speech-like noise and knocks on a door. quick
// keeps a few cases of each. The goals are what the shipped model achieves there, replayed at
// the program's timing, less a case or so.
std::vector<HeldOutGroup> HeldOutSet(bool quick);

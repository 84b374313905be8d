#pragma once

#include <string>
#include <vector>

#include "tools/modeltrain/WindowCase.h"

// The windows the shipped detector is measured on, grouped as they are reported: what is
// played and how the recording is spoiled. The sound is rendered later, in one order, so the
// same set always sounds the same.
struct HeldOutGroup {
    std::string name;  // "single notes C2-C6, noise only"
    // Each window's notes; an empty one must name nothing.
    std::vector<modeltrain::WindowCase> cases;
    float goal = 1.0f;  // the least share of windows to be named exactly
};

// The held-out piano's groups: single notes C2 to C6 and major and minor triads on roots C3
// to C5 in their three positions, each played plainly and again with noise, a low-cut filter
// and 25 cents of detuning, and with each of those alone; silence and noise alone. quick
// keeps a few windows of each.
std::vector<HeldOutGroup> HeldOutSet(bool quick);

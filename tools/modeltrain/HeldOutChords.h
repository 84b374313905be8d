#pragma once

#include <vector>

#include "tools/modeltrain/WindowCase.h"

namespace modeltrain {

// What a network is measured on after training, on a piano it never trained on: the cases the
// practice modes ask for, as MIDI numbers low to high.
// Each key from C2 to C6 alone.
std::vector<std::vector<int>> HeldOutSingles();
// The major and minor triads on roots C3 to C5, each in root position and both inversions.
std::vector<std::vector<int>> HeldOutTriads();

// The keys struck together, plainly: 0.1 s into the window and held 0.8 s.
WindowCase StruckTogether(const std::vector<int>& keys);

}  // namespace modeltrain

#pragma once

#include <string>
#include <vector>

#include "foundation/Bean/PitchDetectionResult.h"

namespace pitchtools {

// The MIDI numbers of every note a detection names in any frame, each once, low to high.
std::vector<int> DetectedKeys(const PitchDetectionResult& result);

// "C4 E4 G4": the detector's names of keys, in the given order.
std::string KeyNames(const std::vector<int>& keys);

}  // namespace pitchtools

#pragma once

#include <span>
#include <vector>

#include "foundation/Bean/PitchDetectionResult.h"

// A detector of the signal-based family: one pitch, or all pitches, of a block.
class IPitchDetection {
  public:
    virtual ~IPitchDetection() = default;
    virtual PitchDetectionResult GetPitch(std::span<const float> block) = 0;
    virtual std::vector<PitchDetectionResult> GetChord(std::span<const float> block) = 0;
};

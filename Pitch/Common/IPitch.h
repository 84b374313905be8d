#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/Bean/PitchDetectionResult.h"

namespace Common {

// A pitch detector fed block by block.
class IPitch {
  public:
    virtual ~IPitch() = default;
    // The detection of one block; nothing when the detector failed on it.
    virtual std::optional<PitchDetectionResult> GetPitch(std::span<const float> inputBuffer) = 0;
    // Every pitch of one block; nothing when the detector has none to give or cannot.
    virtual std::optional<std::vector<PitchDetectionResult>> GetPitchMany(
        std::span<const float> inputBuffer) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Common

/*
 * Finds the pitch in the ordered white-key table and steps along it, crossing octaves on the way:
 * "B4" up 1 is "C5".
 */
#include "score/WhiteKeyShift.h"

#include <algorithm>

#include "foundation/Util/CommonParams.h"

std::optional<std::string> ShiftWhiteKeys(std::string_view pitch, int whiteKeys) {
    const auto& keys = CommonParams::freeStep;
    const auto found = std::find(keys.begin(), keys.end(), pitch);
    if (found == keys.end()) {
        return std::nullopt;
    }
    // Signed arithmetic, so a negative shift below the first key is caught by the test for 0.
    const long target = (found - keys.begin()) + whiteKeys;
    if (target < 0 || target >= static_cast<long>(keys.size())) {
        return std::nullopt;
    }
    return std::string(keys[static_cast<size_t>(target)]);
}

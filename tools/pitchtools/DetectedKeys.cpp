/*
 * Turns the note names of a detection result back into key numbers, and key numbers into text.
 * Both directions use one naming function, so a bean counts only when its name is spelled exactly
 * as PitchDsp spells that key.
 */
#include "tools/pitchtools/DetectedKeys.h"

#include <algorithm>

#include "Pitch/PitchDsp.h"
#include "Pitch/ZoquenMultiFFT.h"

namespace pitchtools {

namespace {

std::string NameOf(int key) {
    return PitchDsp::GetNoteName(key, true, true).value_or("?");
}

}  // namespace

std::vector<int> DetectedKeys(const PitchDetectionResult& result) {
    // Walking the keyboard upwards, not the beans, yields ascending keys without duplicates;
    // HeardStroke and its sorted-range test build on that.
    std::vector<int> keys;
    // Beans carry names only; the detector's own naming maps them back to keys.
    for (int key = ZoquenMultiFFT::kLowestKey;
         key < ZoquenMultiFFT::kLowestKey + ZoquenMultiFFT::kKeyCount; ++key) {
        const std::string name = NameOf(key);
        const bool named =
            std::any_of(result.GetPitchs().begin(), result.GetPitchs().end(),
                        [&name](const PitchBean& bean) { return bean.pitchName == name; });
        if (named) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::string KeyNames(const std::vector<int>& keys) {
    std::string names;
    for (int key : keys) {
        if (!names.empty()) {
            names += ' ';
        }
        names += NameOf(key);
    }
    return names;
}

}  // namespace pitchtools

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Bean/PitchBean.h"
#include "foundation/Bean/PitchDetectionResult.h"
#include "score/NoteNameMatcher.h"

namespace testing_support {

// What the detector reports on hearing these notes (sharp names), each at probability 0.9;
// no names is an unpitched result.
inline PitchDetectionResult Detected(std::vector<std::string> names) {
    PitchDetectionResult result;
    std::vector<PitchBean> beans;
    for (auto& n : names)
        beans.push_back(PitchBean{std::move(n), 0.9f, 0});
    result.SetPitched(!beans.empty());
    result.SetPitchs(std::move(beans));
    return result;
}

// What the detector reports on hearing the notes a judge waits for (its octave step: names
// joined by "|").
inline PitchDetectionResult DetectedNotes(std::string_view octaveStep) {
    return Detected(NoteNameMatcher::SplitNames(octaveStep));
}

}  // namespace testing_support

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Bean/PitchDetectionResult.h"

// The note names a head at the judge line stands for, and those still missing. Only names of
// the 88 piano keys can be answered: a detected name outside them, or an empty one, matches
// nothing, and a head without names is never answered by detection.
class NoteNameMatcher {
  public:
    // `octaveStep` holds the names joined by "|"; empty parts are skipped.
    explicit NoteNameMatcher(std::string_view octaveStep = {});

    static std::vector<std::string> SplitNames(std::string_view octaveStep);
    // Every name of `names` is among `last` (a subset is a repeat); false without names.
    static bool IsRepeat(const std::vector<std::string>& names,
                         const std::vector<std::string>& last);

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::string>& missing() const { return missing_; }
    bool hasNames() const { return !names_.empty(); }

    // Crosses off every missing name that a bean of the results carries, result by result and
    // bean by bean; true at the first bean after which nothing is missing. Names found stay
    // crossed off for later calls, so a chord may arrive over several results and steps.
    bool Match(const std::vector<PitchDetectionResult>& results);

  private:
    std::vector<std::string> names_;
    std::vector<std::string> missing_;
};

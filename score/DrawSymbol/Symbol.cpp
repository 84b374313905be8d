#include "score/DrawSymbol/Symbol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "foundation/Util/NumberText.h"
#include "score/DrawSymbol/Note.h"

namespace {
constexpr int kDecimals = 3;
}

void Symbol::SetType(std::string_view type) {
    static constexpr std::array<std::pair<std::string_view, int>, 6> kTypes{
        {{"whole", 1}, {"half", 2}, {"quarter", 4}, {"eighth", 8}, {"16th", 16}, {"32nd", 32}}};
    for (const auto& [word, value] : kTypes) {
        if (word == type) {
            Type = value;
            return;
        }
    }
}

void Symbol::SetDuration(float quarterNotes) {
    // A whole number of 2^-kDecimals (eighths of a quarter) is exact in at most kDecimals
    // decimals and would come back from the rounding unchanged; most lengths are such, and the
    // rounding goes through decimal text.
    const float scaled = std::ldexp(quarterNotes, kDecimals);
    if (std::trunc(scaled) == scaled) {
        Duration = quarterNotes;
        return;
    }
    Duration = NumberText::RoundHalfAwayFromZero(quarterNotes, kDecimals);
}

bool Symbol::SetDuration(std::string_view divisions, std::string_view duration) {
    const auto perQuarter = NumberText::ParseFloat(divisions);
    const auto length = NumberText::ParseFloat(duration);
    if (!perQuarter || !length || *perQuarter <= 0) {
        return false;
    }
    const float quarterNotes = *length / *perQuarter;
    if (!std::isfinite(quarterNotes) || quarterNotes < 0) {
        return false;
    }
    SetDuration(quarterNotes);
    return true;
}

void Symbol::SetDuration(const NoteList& noteList, float groupSpan) {
    float taken = 0;
    for (const auto& note : noteList) {
        taken += note->GetDuration();
    }
    const float span = NumberText::RoundHalfAwayFromZero(groupSpan, kDecimals);
    SetDuration(std::max(0.0f, span - taken));
}

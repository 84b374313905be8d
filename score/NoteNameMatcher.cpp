/*
 * Splits the joined names once at construction and keeps two copies. Match crosses detected names
 * off missing_, while names_ stays whole for callers that compare or count.
 */
#include "score/NoteNameMatcher.h"

#include <algorithm>

#include "platform/audio/NoteNames.h"

NoteNameMatcher::NoteNameMatcher(std::string_view octaveStep)
    : names_(SplitNames(octaveStep)), missing_(names_) {}

std::vector<std::string> NoteNameMatcher::SplitNames(std::string_view octaveStep) {
    std::vector<std::string> out;
    while (!octaveStep.empty()) {
        const size_t bar = octaveStep.find('|');
        const std::string_view part = octaveStep.substr(0, bar);
        if (!part.empty())
            out.emplace_back(part);
        if (bar == std::string_view::npos)
            break;
        octaveStep.remove_prefix(bar + 1);
    }
    return out;
}

bool NoteNameMatcher::IsRepeat(const std::vector<std::string>& names,
                               const std::vector<std::string>& last) {
    // The empty check is needed because all_of is true for an empty range. With "C4|E4" last, "C4"
    // is a repeat; the other way round, E4 is not found and it is not.
    return !names.empty() && std::all_of(names.begin(), names.end(), [&](const std::string& n) {
        return std::find(last.begin(), last.end(), n) != last.end();
    });
}

bool NoteNameMatcher::Match(const std::vector<PitchDetectionResult>& results) {
    if (names_.empty())
        return false;
    for (const PitchDetectionResult& result : results) {
        for (const PitchBean& bean : result.GetPitchs()) {
            if (!audio::midiKeyOfNoteName(bean.pitchName))
                continue;
            // Removes each equal entry, so one bean answers a name listed twice. Once nothing is
            // missing, a later call is true at its first piano-key bean.
            std::erase(missing_, bean.pitchName);
            if (missing_.empty())
                return true;
        }
    }
    return false;
}

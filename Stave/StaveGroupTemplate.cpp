/*
 * Takes five note-value groups from a template score and builds generated measures out of them.
 * FromTemplate checks the template and keeps the groups in one table; createSymbolListList draws
 * deep copies from that table by weight, and CreateMeasure sets such groups against rests on the
 * other staff. Both measure builders hand their sets to frameWith, which puts them into a copy of
 * the template's last measure.
 */
#include "Stave/StaveGroupTemplate.h"

#include <cmath>

#include "foundation/Util/RandomScript.h"
#include "foundation/Util/TransExpV2.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolDurations.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"

namespace {

constexpr int MAX_TRIES = 1000;
constexpr int LEAD_IN_BEATS = 4;

SymbolList Copy(const SymbolList& symbols) {
    return TransExpV2::DeepCopy(symbols).value_or(SymbolList{});
}

bool Usable(const SymbolList& group) {
    if (group.empty() || DurationOf(group) <= 0)
        return false;
    for (const auto& symbol : group)
        if (!symbol)
            return false;
    return true;
}

}  // namespace

std::optional<StaveGroupTemplate> StaveGroupTemplate::FromTemplate(const MeasureList& measureList) {
    if (measureList.size() < 2 || !measureList[0] || !measureList[1] || !measureList.back())
        return std::nullopt;
    const MeasureSymbolList& first = measureList[0]->GetMeasureSymbolList();
    const MeasureSymbolList& second = measureList[1]->GetMeasureSymbolList();
    // second[1][0] needs two symbols because exactly two are appended to the four-quaver group
    // below; with fewer, begin() + 2 would run past its end.
    if (first.size() < 3 || second.size() < 2 || second[1][0].size() < 2)
        return std::nullopt;
    StaveGroupTemplate groups;
    groups.crotchetCopy = first[0][0];
    groups.twoQuaverCopy = first[1][0];
    groups.minimCopy = first[2][0];
    groups.fourQuaverCopy = second[0][0];
    groups.fourQuaverCopy.insert(groups.fourQuaverCopy.end(), second[1][0].begin(),
                                 second[1][0].begin() + 2);
    groups.restCopy = first[0][1];
    // The order must match the Group enum and the weight vector, since a drawn index is used
    // directly on this table.
    groups.symbolListList = {groups.crotchetCopy, groups.twoQuaverCopy, groups.minimCopy,
                             groups.fourQuaverCopy, groups.restCopy};
    for (const SymbolList& group : groups.symbolListList)
        if (!Usable(group))
            return std::nullopt;
    if (!std::dynamic_pointer_cast<Rest>(groups.restCopy.front()))
        return std::nullopt;
    groups.lastMeasure = measureList.back();
    return groups;
}

std::vector<SymbolList> StaveGroupTemplate::createSymbolListList(
    const std::vector<int>& durationWeight, float sumDuration) const {
    std::vector<SymbolList> result;
    if (!canOpenWithNotes(durationWeight))
        return result;
    float filled = 0;
    int tries = 0;
    while (tries < MAX_TRIES) {
        const int index = RandomScript::RandomByWeight(durationWeight);
        if (index < 0 || index >= static_cast<int>(symbolListList.size()))
            break;
        SymbolList copy = Copy(symbolListList[static_cast<std::size_t>(index)]);
        // A redraw here does not count as a try, so the loop can end only because canOpenWithNotes
        // has found a weighted group that starts with notes.
        if (tries == 0 && std::dynamic_pointer_cast<Rest>(copy.front()))
            continue;
        ++tries;
        const float length = DurationOf(copy);
        // For 4 beats, draws of 2 and 1 fill 3; another 2 would make 5 and is dropped, then a 1
        // lands on 4 and returns. IsSameTime keeps a float sum slightly above the target from
        // counting as overfull.
        if (filled + length > sumDuration &&
            !SymbolNoteUtil::IsSameTime(filled + length, sumDuration))
            continue;
        result.push_back(std::move(copy));
        if (SymbolNoteUtil::IsSameTime(filled + length, sumDuration))
            return result;
        filled += length;
    }
    return result;
}

bool StaveGroupTemplate::canOpenWithNotes(const std::vector<int>& durationWeight) const {
    for (std::size_t i = 0; i < durationWeight.size() && i < symbolListList.size(); ++i)
        if (durationWeight[i] > 0 && !std::dynamic_pointer_cast<Rest>(symbolListList[i].front()))
            return true;
    return false;
}

// Each rest is its own clone. 1.5 beats give ceil(1.499) = 2 rests, and 0 beats give an empty
// list.
SymbolList StaveGroupTemplate::restsFor(float beats) const {
    SymbolList rests;
    // Each started beat gets a rest; the small margin keeps a float sum of whole beats whole.
    const int count = static_cast<int>(std::ceil(beats - 0.001f));
    for (int i = 0; i < count; ++i)
        rests.push_back(restCopy.front()->Clone());
    return rests;
}

std::shared_ptr<Measure> StaveGroupTemplate::frameWith(MeasureSymbolList sets) const {
    // lastMeasure serves every frame built here, so the sets and flags are changed on a copy.
    auto measure = std::make_shared<Measure>(*lastMeasure);
    measure->SetMeasureSymbolList(std::move(sets));
    measure->SetHasHead(false);
    measure->SetHasBeat(false);
    return measure;
}

std::shared_ptr<Measure> StaveGroupTemplate::CreateFirstMeasure() const {
    MeasureSymbolList sets;
    for (int beat = 0; beat < LEAD_IN_BEATS; ++beat)
        sets.push_back({Copy(restCopy), Copy(restCopy)});
    return frameWith(std::move(sets));
}

std::shared_ptr<Measure> StaveGroupTemplate::CreateMeasure(std::vector<SymbolList> groups) const {
    MeasureSymbolList sets;
    for (SymbolList& group : groups) {
        if (group.empty())
            continue;
        // The rests and the staff must be worked out before the group is moved from, as both read
        // its symbols.
        SymbolList rests = restsFor(NoteDurationOf(group));
        const bool treble = group.front()->IsTreble();
        if (treble)
            sets.push_back({std::move(group), std::move(rests)});
        else
            sets.push_back({std::move(rests), std::move(group)});
    }
    return frameWith(std::move(sets));
}

#include "score/DrawSymbol/Slur.h"

#include <algorithm>

#include "score/DrawSymbol/ParamsGetter.h"

void Slur::Operate() {
    if (_list.empty()) {
        return;
    }
    const int u = ParamsGetter::Instance().GetUnit();
    const bool stemUp = _list.front()->GetShift() < 0;
    const int end = stemUp ? GetHighestNote() + u * 10 / 2 + u * 7 / 2
                           : GetLowestNote() + u * 10 / 2 - u * 7 / 2;
    for (const auto& note : _list) {
        note->SetEnd(end);
        note->SetUpOrDown(stemUp);
    }
}

int Slur::GetHighestNote() const {
    return ExtremeShift(std::max<int>);
}

int Slur::GetLowestNote() const {
    return ExtremeShift(std::min<int>);
}

int Slur::ExtremeShift(const int& (*pick)(const int&, const int&)) const {
    int shift = _list.front()->GetShift();
    for (const auto& note : _list) {
        shift = pick(shift, note->GetShift());
        if (note->HasChord()) {
            for (const auto& member : note->GetChordList()) {
                shift = pick(shift, member->GetShift());
            }
        }
    }
    return shift;
}

#include "Rhythm/ScoreGeneratorRhythm.h"

#include <algorithm>

#include "score/DrawSymbol/ParamsGetter.h"

MeasureList ScoreGeneratorRhythm::Generate(MeasureList measureList) {
    if (!IsValid()) {
        return {};
    }
    const int u = _paramsGetter->unit;
    const float unified = _paramsGetter->GetUnifiedLenght();
    for (const auto& measure : measureList) {
        float length = 0;
        if (measure->HasHead()) {
            length += static_cast<float>(4 * u);
        }
        if (measure->HasBeat()) {
            length += static_cast<float>(2 * u);
        }
        // The staff that takes more time sets the width; with the right hand in use both
        // staves fill the same beats, and a left hand alone still gets its room.
        float treble = 0;
        float bass = 0;
        for (const auto& set : measure->GetMeasureSymbolList()) {
            for (const auto& symbol : set[0]) {
                treble += symbol->GetDuration() * unified;
            }
            for (const auto& symbol : set[1]) {
                bass += symbol->GetDuration() * unified;
            }
        }
        measure->SetMeasureLength(static_cast<int>(length + std::max(treble, bass)));
        measure->SetIsStartEnd(0);
    }
    if (!measureList.empty()) {
        measureList.front()->SetIsStartEnd(1);
        measureList.back()->SetIsStartEnd(2);
    }
    return measureList;
}

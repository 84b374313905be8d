/*
 * Turns each symbol set of each measure into a measure of its own, in score order.
 */
#include "Single/ScoreGeneratorSingle.h"

#include "score/DrawSymbol/ParamsGetter.h"

MeasureList ScoreGeneratorSingle::Generate(MeasureList measureList) {
    if (!IsValid() || measureList.empty()) {
        return {};
    }
    const auto heads = measureList.front()->GetHead();
    const float unified = _paramsGetter->GetUnifiedLenght();
    MeasureList positions;
    for (const auto& measure : measureList) {
        for (const SymbolSet& set : measure->GetMeasureSymbolList()) {
            float width = 0;
            for (const auto& symbol : set[0]) {
                width += symbol->GetDuration() * unified;
            }
            // A copy is changed, so the caller's measure keeps its symbols and length.
            auto one = std::make_shared<Measure>(*measure);
            one->SetMeasureSymbolList({set});
            // Only the first staff sets the width: one symbol of duration 1 at 300 per unit gives
            // 300 - 80 = 220.
            one->SetMeasureLength(static_cast<int>(width) - 80);
            one->SetHead(heads[0], heads[1]);
            positions.push_back(std::move(one));
        }
    }
    return positions;
}

/*
 * Completes a parsed score for drawing by giving its notes running numbers and its measures a
 * number and a width. The constructor reads the time signature, and Generate() builds nothing
 * unless both texts were integers. The measures are changed through their shared pointers, so
 * other holders see the results too.
 */
#include "score/BaseScoreGenerator.h"

#include <cmath>

#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"

BaseScoreGenerator::BaseScoreGenerator(std::string_view beats, std::string_view beatType)
    : _paramsGetter(&ParamsGetter::Instance()) {
    const auto parsedBeats = NumberText::ParseInt(beats);
    const auto parsedBeatType = NumberText::ParseInt(beatType);
    if (parsedBeats && parsedBeatType) {
        _beats = *parsedBeats;
        _beatType = *parsedBeatType;
        _valid = true;
    }
}

MeasureList BaseScoreGenerator::Generate(MeasureList measureList) {
    if (!_valid) {
        return {};
    }
    CommonParams& commonParams = CommonParams::Instance();
    // The count restarts with each score and ends as its number of notes. A set with two treble
    // notes and one bass note takes 0, 1 and 2; symbols that are not a Note take no number.
    commonParams.noteSumNumber = 0;
    const float unified = _paramsGetter->GetUnifiedLenght();
    const auto number = [&](const std::shared_ptr<Symbol>& symbol) {
        if (auto note = std::dynamic_pointer_cast<Note>(symbol)) {
            note->Index(commonParams.noteSumNumber++);
        }
    };
    for (size_t p = 0; p < measureList.size(); ++p) {
        Measure& measure = *measureList[p];
        int length = 0;
        for (const auto& set : measure.GetMeasureSymbolList()) {
            // The treble staff sets the width; halves go to the even neighbour.
            for (const auto& symbol : set[0]) {
                // Each symbol is rounded before adding: three of 33.4 pixels give 99, not 100.
                length += static_cast<int>(std::nearbyint(symbol->GetDuration() * unified));
                number(symbol);
            }
            for (const auto& symbol : set[1]) {
                number(symbol);
            }
        }
        measure.Index(static_cast<int>(p) + 1);
        measure.SetMeasureLength(length);
    }
    // A lone measure is both front and back and gets the 2 last.
    if (!measureList.empty()) {
        measureList.front()->SetIsStartEnd(1);
        measureList.back()->SetIsStartEnd(2);
    }
    return measureList;
}

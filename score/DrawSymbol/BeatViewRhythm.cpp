/*
 * Draws the time signature on just one staff, placing the rows itself and leaving the drawing to
 * BeatView::DrawText.
 */
#include "score/DrawSymbol/BeatViewRhythm.h"

#include "score/DrawSymbol/Beat.h"
#include "score/DrawSymbol/ParamsGetter.h"

BeatViewRhythm::BeatViewRhythm(std::shared_ptr<Beat> beat, engine::GameObject* parentObject,
                               int type_)
    : type(type_) {
    // Base fields are assigned here because the base's default constructor ran.
    _beat = std::move(beat);
    _parentObject = parentObject;
}

void BeatViewRhythm::OnDraw() {
    if (!_beat || (type != 1 && type != 2)) {
        return;
    }
    const ParamsGetter& params = ParamsGetter::Instance();
    const int u = params.unit;
    const float x = static_cast<float>(params.GetBeatPortraitShift());
    // With u = 10, type 1 gives 150 and type 2 gives 50.
    const int middle = u * 10 / 2 + (type == 1 ? 10 * u : 0);
    DrawText(_beat->GetBeats(), x, static_cast<float>(middle + u));
    DrawText(_beat->GetBeatType(), x, static_cast<float>(middle - u));
}

/*
 * Builds one measure as engine objects under a parent, straight from the constructor. OnDraw asks
 * the rhythm model which hands play, draws a staff for those hands, then adds clefs and time
 * signatures while summing the width they take. That sum is the x where the notes begin, for
 * DrawSymbols directly and for the audition marker through the model's firstNoteX. DrawSymbols
 * lays notes and rests out by duration and passes them, in drawing order, to the shared hands
 * context.
 */
#include "Rhythm/MeasureViewRhythm.h"

#include "Rhythm/BothHandsContext.h"
#include "Rhythm/RhythmModel.h"
#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "score/DrawSymbol/BeatViewRhythm.h"
#include "score/DrawSymbol/HeadView.h"
#include "score/DrawSymbol/LineGlyph.h"
#include "score/DrawSymbol/NoteView.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/RestView.h"

namespace {

constexpr float kLineStroke = 2;
constexpr float kBarLineX = -10;

}  // namespace

MeasureViewRhythm::MeasureViewRhythm(std::shared_ptr<Measure> measure,
                                     engine::GameObject* parentObject)
    : _measure(std::move(measure)),
      _parentObject(parentObject),
      _paramsGetter(&ParamsGetter::Instance()),
      _commonParams(&CommonParams::Instance()) {
    OnDraw();
}

// _measureLines is null until OnDraw creates it; a line asked for before that is dropped.
void MeasureViewRhythm::DrawLine(float startX, float startY, float stopX, float stopY) {
    if (_measureLines) {
        LineGlyph::Draw(*_measureLines, startX, startY, stopX, stopY, kLineStroke,
                        _parentObject->transform().localScale().x);
    }
}

// The five lines lie u apart around middleY: with middleY 100 and u 10 they run from 80 to 120.
void MeasureViewRhythm::DrawStaff(int middleY) {
    const int u = _paramsGetter->unit;
    const float length = static_cast<float>(_measure->GetMeasureLength());
    for (int i = -2; i <= 2; ++i) {
        const float y = static_cast<float>(middleY + i * u);
        // The outer lines start a pixel higher, so they read a little heavier.
        DrawLine(0, i == -2 || i == 2 ? y + 1 : y, length, y);
    }
    const float bottom = static_cast<float>(middleY - 2 * u);
    const float top = static_cast<float>(middleY + 2 * u);
    // A value of 1 leaves out the left bar line and 2 the right one; other values draw both. A
    // measure 300 long has its bar lines at -10 and 290.
    if (_measure->GetIsStartEnd() != 1) {
        DrawLine(kBarLineX, bottom, kBarLineX, top);
    }
    if (_measure->GetIsStartEnd() != 2) {
        DrawLine(kBarLineX + length, bottom, kBarLineX + length, top);
    }
}

void MeasureViewRhythm::OnDraw() {
    if (!_measure || !_parentObject) {
        return;
    }
    engine::Engine& engine = _parentObject->engine();
    const RhythmModel::HandsModel hands = RhythmModel::Instance().CurrenMode();
    const bool upper = RhythmModel::UsesRight(hands);
    const bool lower = RhythmModel::UsesLeft(hands);
    const int u = _paramsGetter->unit;
    const int t = _paramsGetter->GetTotalHeight();
    const int c = _paramsGetter->GetStaffCenterPosition();
    RhythmModel& model = RhythmModel::Instance();

    _measureLines = &engine.create("Lines", &_parentObject->transform());
    _measureLines->transform().setLocalScale(_parentObject->transform().localScale());
    _measureLines->transform().setLocalPosition({0, 0, 0});
    // The staves are centred c above and c below the total height: t 200 and c 60 give 260 and
    // 140.
    if (upper) {
        DrawStaff(t + c);
    }
    if (lower) {
        DrawStaff(t - c);
    }

    float h = 0;
    if (_measure->HasHead()) {
        const auto heads = _measure->GetHead();
        for (int staff = 0; staff < 2; ++staff) {
            if (!(staff == 0 ? upper : lower) || !heads[static_cast<std::size_t>(staff)]) {
                continue;
            }
            auto& container =
                engine.create(staff == 0 ? "HighHead" : "LowHead", &_parentObject->transform());
            container.transform().setLocalPosition({0, 0, 0});
            const HeadView view(heads[static_cast<std::size_t>(staff)], &container);
        }
        // This width is taken even when a hand in use has no head, so both hands start their notes
        // at the same x. With u 10 a head takes 40 and a time signature 20 more, leaving
        // firstNoteX at 60. A measure with neither leaves firstNoteX as it was.
        h = static_cast<float>(4 * u);
        model.firstNoteX = h;
    }
    if (_measure->HasBeat() && _measure->GetBeat()) {
        for (int type = 1; type <= 2; ++type) {
            if (!(type == 1 ? upper : lower)) {
                continue;
            }
            auto& container =
                engine.create(type == 1 ? "HighBeat" : "LowBeat", &_parentObject->transform());
            container.transform().setLocalPosition({0, 0, 0});
            BeatView::Create<BeatViewRhythm>(_measure->GetBeat(), &container, type);
        }
        h += static_cast<float>(2 * u);
        model.firstNoteX = h;
    }
    if (upper) {
        DrawSymbols(true, h);
    }
    if (lower) {
        DrawSymbols(false, h);
    }
}

void MeasureViewRhythm::DrawSymbols(bool upper, float headLength) {
    engine::Engine& engine = _parentObject->engine();
    const int u = _paramsGetter->unit;
    const float p = _paramsGetter->GetUnifiedLenght();
    BothHandsContext& hands = BothHandsContext::Instance();
    // Runs on across the sets, so a set begins where the one before it ended.
    float beats = 0;
    const auto& sets = _measure->GetMeasureSymbolList();
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const SymbolList& symbols = sets[s][upper ? 0 : 1];
        for (std::size_t k = 0; k < symbols.size(); ++k) {
            const auto& symbol = symbols[k];
            const std::string name = std::string(upper ? "HighNote" : "LowNote") +
                                     std::to_string(s) + std::to_string(k + 1);
            auto& container = engine.create(name, &_parentObject->transform());
            container.transform().setLocalScale(_parentObject->transform().localScale());
            container.transform().setLocalPosition(
                {headLength + p * beats,
                 upper ? static_cast<float>(_paramsGetter->GetTotalHeight()) : 0, 0});
            beats += symbol->GetDuration();
            // The context's lists grow with each measure drawn, so a new score needs them cleared
            // first, as ChangeStaveClick does.
            if (upper) {
                hands.AddRightSymbolList(symbol);
            } else {
                hands.AddLeftSymbolList(symbol);
            }
            // The fraction is cut off here but not in the position above: with p 75 a duration of
            // 0.5 is 37 wide, while the next symbol starts 37.5 further on.
            const int width = static_cast<int>(symbol->GetDuration() * p);
            if (std::dynamic_pointer_cast<Rest>(symbol)) {
                SymbolView::Create<RestView>(symbol, width, u, &container);
            } else {
                SymbolView::Create<NoteView>(symbol, width, u, &container);
            }
        }
    }
}

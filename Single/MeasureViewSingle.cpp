/*
 * Draws what one bubble shows, as children of the bubble's object. OnDrawHigh places the picture,
 * rules the staff through DrawLine, has HeadViewSingle draw the clef and key, and hands the symbol
 * to a note or rest view.
 */
#include "Single/MeasureViewSingle.h"

#include "Single/HeadViewSingle.h"
#include "platform/engine/Engine.h"
#include "score/DrawSymbol/LineGlyph.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/NoteView.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/RestView.h"

MeasureViewSingle::MeasureViewSingle(std::shared_ptr<Measure> measure,
                                     engine::GameObject* parentObject,
                                     std::shared_ptr<Head> heigHead, std::shared_ptr<Head> lowHead)
    : _measure(std::move(measure)),
      _parentObject(parentObject),
      _heigHead(std::move(heigHead)),
      _lowHead(std::move(lowHead)) {}

void MeasureViewSingle::DrawLine(float startX, float startY, float stopX, float stopY,
                                 float stroke) {
    // Nothing is drawn until OnDrawHigh has created the object that holds the lines.
    if (_measureLines) {
        LineGlyph::Draw(*_measureLines, startX, startY, stopX, stopY, stroke,
                        _measureLines->transform().localScale().x);
    }
}

void MeasureViewSingle::OnDrawHigh(const std::shared_ptr<Symbol>& symbol, const std::string& name,
                                   bool isHigh) {
    if (!_parentObject || !_measure || !symbol) {
        return;
    }
    engine::Engine& engine = _parentObject->engine();
    const ParamsGetter& params = ParamsGetter::Instance();
    const int u = params.unit;
    // The picture is optional: without its template the staff and note are still drawn.
    if (engine::GameObject* picture =
            engine.instantiate(isHigh ? kHighBubble : kLowBubble, &_parentObject->transform())) {
        picture->transform().setLocalScale({1, 1, 1});
        picture->transform().setLocalPosition({60, 242, 0});
    }

    // Must be set before the first DrawLine call below.
    _measureLines = &engine.create("Lines", &_parentObject->transform());
    const float length = static_cast<float>(_measure->GetMeasureLength());
    const float middle =
        static_cast<float>(params.GetTotalHeight() + params.GetStaffCenterPosition());
    // Five lines one unit apart around the middle: with u = 20 they lie at -40, -20, 0, 20 and 40
    // from it, the outer two thicker.
    for (int i = -2; i <= 2; ++i) {
        const float y = middle + static_cast<float>(i * u);
        DrawLine(0, y, length, y, i == -2 || i == 2 ? 3.f : 2.f);
    }
    const float barLow = middle - static_cast<float>(2 * u);
    const float barHigh = middle + static_cast<float>(2 * u);
    // A start/end value of 1 thickens the left bar line, 2 the right one.
    DrawLine(0, barLow, 0, barHigh, _measure->GetIsStartEnd() == 1 ? 3.f : 2.f);
    DrawLine(length, barLow, length, barHigh, _measure->GetIsStartEnd() == 2 ? 3.f : 2.f);

    engine::GameObject& head =
        engine.create(isHigh ? "HighHead" : "LowHead", &_parentObject->transform());
    // A temporary is enough, as the drawing happens in the constructor and stays under head.
    HeadViewSingle(isHigh ? _heigHead : _lowHead, &head);

    const auto& sets = _measure->GetMeasureSymbolList();
    // Counts the symbols of the first staff, whichever staff the drawn note is on. One symbol in a
    // length of 220 puts the holder at 200 / 2 + 20 = 120.
    const int n = sets.empty() ? 0 : static_cast<int>(sets.front()[0].size());
    engine::GameObject& holder = engine.create("HighNote" + name, &_parentObject->transform());
    holder.transform().setLocalPosition(
        {static_cast<float>((_measure->GetMeasureLength() - 20) / (n + 1) + 20),
         static_cast<float>(params.GetTotalHeight()), 0});
    const int width = static_cast<int>(symbol->GetDuration() * params.GetUnifiedLenght());
    // A symbol that is neither note nor rest leaves the holder empty.
    if (std::dynamic_pointer_cast<Note>(symbol)) {
        SymbolView::Create<NoteView>(symbol, width, u, &holder);
    } else if (std::dynamic_pointer_cast<Rest>(symbol)) {
        SymbolView::Create<RestView>(symbol, width, u, &holder);
    }
}

/*
 * Draws one measure of a two-staff score as engine objects under a parent. OnDraw creates a holder
 * for the lines, draws the treble staff and then the bass staff with their bar lines, and finally
 * places the notes and rests. Staff heights come from the shared ParamsGetter, and widths come
 * from the measure's length and the symbols' durations. Lines hang on the holder, while each
 * symbol gets its own container directly under the parent.
 */
#include "score/BaseMeasureViewFlow.h"

#include <cmath>

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "score/BaseNoteViewFlow.h"
#include "score/DrawSymbol/LineGlyph.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/RestView.h"

namespace {

constexpr float kLineStroke = 2;

}  // namespace

BaseMeasureViewFlow::BaseMeasureViewFlow()
    : _paramsGetter(&ParamsGetter::Instance()), _commonParams(&CommonParams::Instance()) {}

// Delegates first so that the shared instances are set. The parent is a plain pointer and is not
// owned, so it must still exist when OnDraw runs.
BaseMeasureViewFlow::BaseMeasureViewFlow(std::shared_ptr<Measure> measure,
                                         engine::GameObject* parentObject)
    : BaseMeasureViewFlow() {
    _measure = std::move(measure);
    _parentObject = parentObject;
}

void BaseMeasureViewFlow::OnDraw() {
    // Without a measure or a parent, nothing is created.
    if (!_measure || _parentObject == nullptr) {
        return;
    }
    engine::Engine& engine = _parentObject->engine();
    // The holder must exist before the first line is drawn, since DrawLine gives up while
    // _measureLines is null.
    _measureLines = &engine.create("Lines", &_parentObject->transform());
    _measureLines->transform().setLocalScale(_parentObject->transform().localScale());
    _measureLines->transform().setLocalPosition({0, 0, 0});

    const int u = _paramsGetter->unit;
    const float o = lineOffsetX;
    const float length = static_cast<float>(_measure->GetMeasureLength());
    const int startEnd = _measure->GetIsStartEnd();
    // The staves lie at equal distances above and below the total height. With a total height of
    // 200, a centre position of 60 and a unit of 10, the middles are 260 and 140, so the treble
    // lines run from 240 to 280 and the bass lines from 120 to 160.
    const int trebleMiddle =
        _paramsGetter->GetTotalHeight() + _paramsGetter->GetStaffCenterPosition();
    const int bassMiddle =
        _paramsGetter->GetTotalHeight() - _paramsGetter->GetStaffCenterPosition();

    DrawStaffLines(trebleMiddle);
    const float trebleBottom = static_cast<float>(trebleMiddle - 2 * u);
    const float trebleTop = static_cast<float>(trebleMiddle + 2 * u);
    // The score's first and last bar lines are a pixel wider.
    if (startEnd == 1) {
        DrawHighLine(o + 1, trebleBottom, o, trebleTop);
    } else {
        DrawLine(o, trebleBottom, o, trebleTop, false, "");
    }
    if (startEnd == 2) {
        DrawHighLine(o + length + 1, trebleBottom, o + length, trebleTop);
    } else {
        DrawLine(o + length, trebleBottom, o + length, trebleTop, false, "");
    }
    // The number's place is one pixel right of the end bar line and 50 above the top treble line.
    DrawMeasureNumberTips(o + length + 1, trebleTop + 50, _measure->Index());

    DrawStaffLines(bassMiddle);
    const float bassBottom = static_cast<float>(bassMiddle - 2 * u);
    const float bassTop = static_cast<float>(bassMiddle + 2 * u);
    // The bass widens its end lines itself and calls DrawLine directly, so a change to
    // DrawHighLine affects the treble staff only.
    DrawLine(startEnd == 1 ? o + 1 : o, bassBottom, o, bassTop, false, "");
    DrawLine(startEnd == 2 ? o + length + 1 : o + length, bassBottom, o + length, bassTop, false,
             "");

    DrawSymbols();
}

void BaseMeasureViewFlow::DrawStaffLines(int middleY) {
    const int u = _paramsGetter->unit;
    const float o = lineOffsetX;
    const float length = static_cast<float>(_measure->GetMeasureLength());
    // Five lines, one unit apart, around the middle: with a middle of 260 and a unit of 10 they
    // lie at 240, 250, 260, 270 and 280.
    for (int i = -2; i <= 2; ++i) {
        const float y = static_cast<float>(middleY + i * u);
        // The outer lines are a pixel thicker.
        const float startY = (i == -2 || i == 2) ? y + 1 : y;
        DrawLine(o, startY, o + length, y, false, "");
    }
}

void BaseMeasureViewFlow::DrawSymbols() {
    engine::Engine& engine = _parentObject->engine();
    const int u = _paramsGetter->unit;
    const float unified = _paramsGetter->GetUnifiedLenght();
    // Each staff keeps its own running position across all sets. Nothing realigns them at a new
    // set, so the staves stay in step only if their durations in each set add up to the same.
    float trebleX = 0;
    float bassX = 0;
    const auto& sets = _measure->GetMeasureSymbolList();
    for (size_t s = 0; s < sets.size(); ++s) {
        for (int staff = 0; staff < 2; ++staff) {
            const bool treble = staff == 0;
            // A reference, so that the advance below moves this staff's position and leaves the
            // other's alone.
            float& x = treble ? trebleX : bassX;
            const auto& symbols = sets[s][static_cast<size_t>(staff)];
            for (size_t k = 0; k < symbols.size(); ++k) {
                const auto& symbol = symbols[k];
                // Sets count from 0 and symbols from 1, so the first treble symbol is
                // "HighNote01".
                const std::string name = std::string(treble ? "HighNote" : "LowNote") +
                                         std::to_string(s) + std::to_string(k + 1);
                engine::GameObject& container = engine.create(name, &_parentObject->transform());
                container.transform().setLocalScale(_parentObject->transform().localScale());
                // The treble containers start at the total height and the bass ones at 0; the
                // symbol views draw relative to that origin.
                container.transform().setLocalPosition(
                    {x, treble ? static_cast<float>(_paramsGetter->GetTotalHeight()) : 0, 0});
                const float span = symbol->GetDuration() * unified;
                // Only the width is rounded; the position advances by the exact span, so rounding
                // errors do not add up. Spans of 33.4 give widths of 33 but positions 0, 33.4 and
                // 66.8.
                const int width = static_cast<int>(std::nearbyint(span));
                x += span;
                if (std::dynamic_pointer_cast<Rest>(symbol)) {
                    SymbolView::Create<RestView>(symbol, width, u, &container);
                } else {
                    // Whatever is not a Rest is treated as a note. The returned view is not kept
                    // and is destroyed at the end of this statement, so what should stay visible
                    // must belong to the container's objects.
                    createNoteView(symbol, width, u, &container);
                }
            }
        }
    }
}

// OnDraw uses this for the treble's first and last bar lines; the extra pixel is already in the
// coordinates it passes.
void BaseMeasureViewFlow::DrawHighLine(float startX, float startY, float stopX, float stopY) {
    DrawLine(startX, startY, stopX, stopY, false, "");
}

// OnDraw's symbol pass hands the staff unit in as start. Ownership of the view goes to the caller.
std::unique_ptr<BaseNoteViewFlow> BaseMeasureViewFlow::createNoteView(
    std::shared_ptr<Symbol> symbol, int width, int start, engine::GameObject* parentObject) {
    return SymbolView::Create<BaseNoteViewFlow>(std::move(symbol), width, start, parentObject);
}

engine::GameObject* BaseMeasureViewFlow::DrawLine(float startX, float startY, float stopX,
                                                  float stopY, bool /*isEnd*/,
                                                  const std::string& objectName) {
    if (_measureLines == nullptr) {
        return nullptr;
    }
    // The parent's horizontal scale is passed along with the stroke width, so the glyph is drawn
    // with the scale of the measure it belongs to.
    engine::GameObject* line =
        LineGlyph::Draw(*_measureLines, startX, startY, stopX, stopY, kLineStroke,
                        _parentObject->transform().localScale().x);
    // An empty name, as the calls in OnDraw and DrawStaffLines pass, leaves the name the line was
    // created with.
    if (line != nullptr && !objectName.empty()) {
        line->setName(objectName);
    }
    return line;
}

// Draws nothing here, though OnDraw still calls it for each measure it draws.
void BaseMeasureViewFlow::DrawMeasureNumberTips(float /*x*/, float /*y*/, int /*index*/) {}

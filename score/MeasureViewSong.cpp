/*
 * Draws a measure for whole-score modes on top of the base measure view, adding the judge, the end
 * trigger and the number box. The high line is where the end trigger comes from: DrawHighLine
 * passes the measure's isEnd to DrawLine, which lets the base draw the line and then equips it.
 * Notes and the end line get their judges from the same factory.
 */
#include "score/MeasureViewSong.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/DrawSymbol/SymbolView.h"
#include "score/MeasureNumberBox.h"

namespace {

// The end trigger spans the treble staff's bar line.
constexpr engine::Vec2 kEndTriggerSize{20, 107};
constexpr engine::Vec2 kEndTriggerOffset{0, 53};
// The box stands over the bar line, just above the treble staff (the view is given the
// staff's top plus 50), where the judge line still reaches it.
constexpr float kBoxRight = 45;
constexpr float kBoxUp = -10;
constexpr int kBoxSibling = 100;

}  // namespace

MeasureViewSong::MeasureViewSong(std::shared_ptr<Measure> measure, engine::GameObject* parentObject,
                                 bool isEnd_, NoteViewSong::JudgeFactory judge)
    : BaseMeasureViewFlow(std::move(measure), parentObject), isEnd(isEnd_), judge_(judge) {}

void MeasureViewSong::DrawHighLine(float startX, float startY, float stopX, float stopY) {
    DrawLine(startX, startY, stopX, stopY, isEnd, "");
}

std::unique_ptr<BaseNoteViewFlow> MeasureViewSong::createNoteView(
    std::shared_ptr<Symbol> symbol, int width, int start, engine::GameObject* parentObject) {
    return SymbolView::Create<NoteViewSong>(std::move(symbol), width, start, parentObject, judge_);
}

engine::GameObject* MeasureViewSong::DrawLine(float startX, float startY, float stopX, float stopY,
                                              bool isEnd_, const std::string& objectName) {
    // The base is told false even for the end line; the code below gives that line its special
    // role.
    engine::GameObject* line =
        BaseMeasureViewFlow::DrawLine(startX, startY, stopX, stopY, false, objectName);
    if (line == nullptr || !isEnd_) {
        return line;
    }
    line->setName(kEndLine);
    line->setLayer(SymbolView::kNoteLayer);
    auto& box = line->addComponent<engine::BoxCollider2D>();
    box.size = kEndTriggerSize;
    box.offset = kEndTriggerOffset;
    // Without a factory, or when it returns null, the line still gets its name, layer and
    // collider, but no judge is marked with the end name.
    if (BaseNoteCollisionFlow* judge = judge_ != nullptr ? judge_(*line) : nullptr) {
        judge->octaveStep = kEndLine;
    }
    return line;
}

void MeasureViewSong::DrawMeasureNumberTips(float x, float y, int index) {
    // A negative index stands for a measure without a number. The lines' object is also needed, as
    // it is the parent of the box.
    if (index < 0 || _measureLines == nullptr) {
        return;
    }
    engine::GameObject* object =
        _measureLines->engine().instantiate(kNumberBox, &_measureLines->transform());
    if (object == nullptr) {
        return;
    }
    // The box hangs under the measure lines, so it is given the parent object's scale explicitly.
    object->transform().setLocalScale(_parentObject->transform().localScale());
    // As y is the staff's top plus 50, taking 10 off puts the box 40 above the staff.
    object->transform().setLocalPosition({x + kBoxRight, y + kBoxUp, 0});
    object->transform().setSiblingIndex(kBoxSibling);
    if (auto* box = object->getComponent<MeasureNumberBox>()) {
        // Boxes count from 1, so index 0 shows "1". The value has to be in place before the box
        // starts, because its label is written then.
        box->index = index + 1;
    }
}

#include "Course/MeasureViewCourse.h"

#include "Course/NoteCollisionCourse.h"
#include "Course/NoteViewCourse.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"

namespace {

// The layer of note heads, which meets the judge line.
constexpr int kNoteLayer = 6;

}  // namespace

MeasureViewCourse::MeasureViewCourse(std::shared_ptr<Measure> measure,
                                     engine::GameObject* parentObject, bool isEnd)
    : BaseMeasureViewFlow(std::move(measure), parentObject), isEnd(isEnd) {}

void MeasureViewCourse::DrawHighLine(float startX, float startY, float stopX, float stopY) {
    DrawLine(startX, startY, stopX, stopY, isEnd, "");
}

std::unique_ptr<BaseNoteViewFlow> MeasureViewCourse::createNoteView(
    std::shared_ptr<Symbol> symbol, int width, int start, engine::GameObject* parentObject) {
    return SymbolView::Create<NoteViewCourse>(std::move(symbol), width, start, parentObject);
}

engine::GameObject* MeasureViewCourse::DrawLine(float startX, float startY, float stopX,
                                                float stopY, bool lineIsEnd,
                                                const std::string& objectName) {
    engine::GameObject* line =
        BaseMeasureViewFlow::DrawLine(startX, startY, stopX, stopY, lineIsEnd, objectName);
    if (!line || !lineIsEnd) {
        return line;
    }
    line->setName(NoteCollisionCourse::kEndLine);
    line->setLayer(kNoteLayer);
    auto& box = line->addComponent<engine::BoxCollider2D>();
    box.size = {20, 107};
    box.offset = {0, 53};
    line->addComponent<NoteCollisionCourse>().octaveStep = NoteCollisionCourse::kEndLine;
    return line;
}

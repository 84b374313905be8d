/*
 * Leaves the two label-drawing overrides empty and passes the object it is given to the judge
 * factory.
 */
#include "score/NoteViewSong.h"

NoteViewSong::NoteViewSong(std::shared_ptr<Symbol> symbol, int width, int start,
                           engine::GameObject* parentObject, JudgeFactory judge)
    : BaseNoteViewFlow(std::move(symbol), width, start, parentObject), judge_(judge) {}

void NoteViewSong::DrawFingerings(const Note&, float, float) {}

void NoteViewSong::DrawSoLaName(const std::string&, float, float) {}

BaseNoteCollisionFlow* NoteViewSong::symbolAddScript(engine::GameObject& symbolObject) {
    // A null factory is allowed: the object then gets no judge and the caller receives null.
    return judge_ != nullptr ? judge_(symbolObject) : nullptr;
}

/*
 * Makes the symbols of a Stave measure NoteViewStave objects, whose labels obey the hint switch.
 */
#include "Stave/MeasureViewStave.h"

#include "Stave/NoteViewStave.h"

std::unique_ptr<BaseNoteViewFlow> MeasureViewStave::createNoteView(
    std::shared_ptr<Symbol> symbol, int width, int start, engine::GameObject* parentObject) {
    return SymbolView::Create<NoteViewStave>(std::move(symbol), width, start, parentObject);
}

/*
 * Draws each symbol of a measure as a NoteViewChord, passing its share of the symbol on.
 */
#include "Chord/MeasureViewChord.h"

#include "Chord/NoteViewChord.h"

std::unique_ptr<BaseNoteViewFlow> MeasureViewChord::createNoteView(
    std::shared_ptr<Symbol> symbol, int width, int start, engine::GameObject* parentObject) {
    return SymbolView::Create<NoteViewChord>(std::move(symbol), width, start, parentObject);
}

#pragma once

#include "score/DrawSymbol/NoteView.h"

// The note of a bubble: the note view's head, ledger lines, accidental, stem, flag, beam stubs
// and chord, without ties, tuplet marks or dots.
class NoteViewSingle : public NoteView {
  public:
    using NoteView::NoteView;
    void OnDraw() override;
};

#pragma once

#include "score/DrawSymbol/Note.h"

// The notes of one tuplet, in order.
class Tuplet {
  public:
    Symbol::NoteList& GetList() { return _list; }
    const Symbol::NoteList& GetList() const { return _list; }

  private:
    Symbol::NoteList _list;
};

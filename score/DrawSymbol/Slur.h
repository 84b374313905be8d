#pragma once

#include "score/DrawSymbol/Note.h"

// A beam group (named after its look, not a slur): its notes share a stem direction and a
// common stem end.
class Slur {
  public:
    Symbol::NoteList& GetList() { return _list; }
    const Symbol::NoteList& GetList() const { return _list; }

    // Stems go up when the first note lies below the middle line, and end one stem length
    // beyond the group's outermost head on that side.
    void Operate();

  private:
    int GetHighestNote() const;
    int GetLowestNote() const;
    // The shift that pick prefers over the notes of the group and their chord members.
    int ExtremeShift(const int& (*pick)(const int&, const int&)) const;

    Symbol::NoteList _list;
};

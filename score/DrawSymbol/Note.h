#pragma once

#include <memory>
#include <string>
#include <vector>

#include "score/DrawSymbol/Symbol.h"

// A pitched symbol. Chord members hang in the chord list of the note before them and are not
// part of a staff list themselves.
class Note : public Symbol {
  public:
    using TieTypes = std::vector<std::string>;

    Note();
    Note(std::string step, std::string octave);

    std::shared_ptr<Symbol> Clone() const override;
    // Rough pitch in Hz from letter and octave, ignoring the accidental (A4 gives 440).
    int GetRate() const override;

    const std::string& GetStep() const { return _step; }
    void SetStep(std::string step) { _step = std::move(step); }
    const std::string& GetOctave() const { return _octave; }
    void SetOctave(std::string octave) { _octave = std::move(octave); }
    const std::string& GetAccidental() const { return _accidental; }
    void SetAccidental(std::string accidental) { _accidental = std::move(accidental); }
    const std::string& GetBeam() const { return _beam; }
    void SetBeam(std::string beam) { _beam = std::move(beam); }

    // Staff position in pixels above (positive) or below the middle line of the staff.
    int GetShift() const { return _shift; }
    void SetShift(int shift) { _shift = shift; }
    // y of the common stem end of the note's beam group.
    int GetEnd() const { return _end; }
    void SetEnd(int end) { _end = end; }

    // Neighbours in a beam or tuplet group are not owned: the staff lists own the notes.
    std::shared_ptr<Note> GetPreviousNote() const { return _previousNote.lock(); }
    void SetPreviousNote(const std::shared_ptr<Note>& note) { _previousNote = note; }
    std::shared_ptr<Note> GetNextNote() const { return _nextNote.lock(); }
    void SetNextNote(const std::shared_ptr<Note>& note) { _nextNote = note; }
    std::shared_ptr<Note> GetPreviousTupletNote() const { return previousTupletNote.lock(); }
    void SetPreviousTupletNote(const std::shared_ptr<Note>& note) { previousTupletNote = note; }

    bool IsSlur() const { return _slur; }
    void SetSlur(bool slur) { _slur = slur; }
    bool IsLast() const { return _last; }
    void SetLast(bool last) { _last = last; }
    bool IsNext() const { return _next; }
    void SetNext(bool next) { _next = next; }
    bool IsUpOrDown() const { return _upOrDown; }
    void SetUpOrDown(bool stemUp) { _upOrDown = stemUp; }

    bool IsTuplet() const { return isTuplet; }
    void SetTuplet(bool tuplet) { isTuplet = tuplet; }
    const std::string& GetTupletValue() const { return tupletValue; }
    void SetTupletValue(std::string value) { tupletValue = std::move(value); }
    int GetActualNotesTuplet() const { return actualNotesTuplet; }
    void SetActualNotesTuplet(int value) { actualNotesTuplet = value; }
    int GetNormalNotesTuplet() const { return normalNotesTuplet; }
    void SetNormalNotesTuplet(int value) { normalNotesTuplet = value; }

    // The chord list is shared with clones of this note.
    NoteList& GetChordList() { return *_chordList; }
    const NoteList& GetChordList() const { return *_chordList; }
    void SetChordList(std::shared_ptr<NoteList> chordList) { _chordList = std::move(chordList); }
    bool HasChord() const { return _hasChord; }
    void SetHasChord(bool hasChord) { _hasChord = hasChord; }

    bool IsHeadNote() const { return _isHeadNote; }
    void IsHeadNote(bool headNote) { _isHeadNote = headNote; }
    // The note's SharpPitchName ("C#4"), set by the generators.
    const std::string& StepOctaveAccidentalValue() const { return _stepOctaveAccidentalValue; }
    void StepOctaveAccidentalValue(std::string value) {
        _stepOctaveAccidentalValue = std::move(value);
    }
    // StepOctaveAccidentalValue without its octave: "C#4" gives "C#", "D$4" "D$", "C4" "C".
    std::string StepAccidentalValueNotOctave() const;
    const std::string& RealSolFaName() const { return _realSolFaName; }
    void RealSolFaName(std::string name) { _realSolFaName = std::move(name); }

    // MusicXML tie types in file order; shared with clones of this note.
    TieTypes& TieList() { return *tieList; }
    const TieTypes& TieList() const { return *tieList; }
    bool IsStopTied() const;

  private:
    // Both lists live in one block, allocated once per note; the list pointers share it.
    struct SharedLists {
        NoteList chords;
        TieTypes ties;
    };

    std::string _step;
    std::string _octave;
    std::string _accidental;
    int _shift = 0;
    int _end = 0;
    std::weak_ptr<Note> _previousNote;
    std::weak_ptr<Note> _nextNote;
    bool _slur = false;
    bool _last = false;
    bool _next = false;
    std::string _beam;
    std::weak_ptr<Note> previousTupletNote;
    bool isTuplet = false;
    std::string tupletValue;
    int actualNotesTuplet = 0;
    int normalNotesTuplet = 0;
    std::shared_ptr<NoteList> _chordList;
    bool _hasChord = false;
    bool _upOrDown = false;
    bool _isHeadNote = false;
    std::string _stepOctaveAccidentalValue;
    std::string _realSolFaName;
    std::shared_ptr<TieTypes> tieList;
};

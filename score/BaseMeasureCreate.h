#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "score/DrawSymbol/Symbol.h"

class CommonParams;
class Note;
class SymbolNoteUtil;

// Base of the modes' measure generators: re-pitches notes and names them as spelled in the
// exercise's key, remembering the accidentals written on each staff.
class BaseMeasureCreate {
  public:
    BaseMeasureCreate();
    virtual ~BaseMeasureCreate() = default;

    // Gives the note the pitch of freeValue (letter and octave digit, "C4"): its names, its
    // staff position, its stem and its beam group.
    void changeNote(const std::shared_ptr<Note>& note, std::string_view freeValue,
                    const SymbolList& symboList);
    // The note's SharpPitchName in this key; sets its sol-fa name and updates the memory.
    virtual std::string getStepOctaveAccidentalValue(Note& note);

  protected:
    CommonParams* _commonParams;
    SymbolNoteUtil* _symbolNoteUtil;
    // Letters the key signature raises and lowers.
    std::string upOctaves;
    std::string downOctaves;
    // Accidental last written on a pitch ("F4"), per staff; lasts as long as the generator.
    std::map<std::string, std::string> highAccidentalDict;
    std::map<std::string, std::string> lowAccidentalDict;
    std::map<std::string, std::string> singNameDictionary1;

  private:
    std::string Syllable(const std::string& step) const;
};

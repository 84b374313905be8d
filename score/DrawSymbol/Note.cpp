/*
 * Sets up a note's chord and tie lists and answers queries from its stored text: a rough pitch, a
 * name without octave, and whether a tie stops here.
 */
#include "score/DrawSymbol/Note.h"

#include <algorithm>
#include <array>
#include <utility>

Note::Note() {
    const auto lists = std::make_shared<SharedLists>();
    // Each aliasing pointer keeps the whole block alive, so replacing the chord list later leaves
    // the ties valid.
    _chordList = std::shared_ptr<NoteList>(lists, &lists->chords);
    tieList = std::shared_ptr<TieTypes>(lists, &lists->ties);
}

Note::Note(std::string step, std::string octave) : Note() {
    _step = std::move(step);
    _octave = std::move(octave);
}

std::shared_ptr<Symbol> Note::Clone() const {
    // The copy takes the list pointers, so a chord member added through either note appears in
    // both until SetChordList gives one its own list.
    return std::make_shared<Note>(*this);
}

int Note::GetRate() const {
    static constexpr std::array<std::pair<std::string_view, int>, 7> kBase{
        {{"C", 33}, {"D", 37}, {"E", 41}, {"F", 44}, {"G", 49}, {"A", 55}, {"B", 62}}};
    // An unknown or empty step stays at 1, so the rate is never zero.
    int base = 1;
    for (const auto& [letter, value] : kBase) {
        if (letter == _step) {
            base = value;
        }
    }
    // Only octaves 2 to 7 shift; any other octave text keeps the base value.
    if (_octave.size() == 1 && _octave[0] >= '2' && _octave[0] <= '7') {
        // A4 shifts 55 left by 3, giving 440.
        return base << (_octave[0] - '1');
    }
    return base;
}

std::string Note::StepAccidentalValueNotOctave() const {
    const std::string& name = _stepOctaveAccidentalValue;
    for (const char mark : {'#', '$'}) {
        const auto at = name.find(mark);
        if (at != std::string::npos && at > 0) {
            return name.substr(0, at + 1);
        }
    }
    // An empty name is fine here: substr at position 0 returns an empty string instead of
    // throwing.
    return name.substr(0, 1);
}

bool Note::IsStopTied() const {
    return std::find(tieList->begin(), tieList->end(), "stop") != tieList->end();
}

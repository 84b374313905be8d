/*
 * Gives notes a new pitch and works out how that pitch is spelled and sung. changeNote first
 * writes the letter and octave, then has getStepOctaveAccidentalValue choose the accidental: one
 * written on the note wins, then one remembered for that pitch on that staff, then the key
 * signature. The memory changes as notes are named, so notes must be processed in reading order.
 */
#include "score/BaseMeasureCreate.h"

#include "foundation/Util/CommonParams.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"

namespace {

constexpr const char* kSharpPrefix = "升";
constexpr const char* kFlatPrefix = "降";

}  // namespace

BaseMeasureCreate::BaseMeasureCreate()
    : _commonParams(&CommonParams::Instance()),
      _symbolNoteUtil(&SymbolNoteUtil::Instance()),
      singNameDictionary1{{"C", "do"},  {"D", "re"}, {"E", "mi"}, {"F", "fa"},
                          {"G", "sol"}, {"A", "la"}, {"B", "ti"}} {}

// Gives an empty string for a letter outside C to B.
std::string BaseMeasureCreate::Syllable(const std::string& step) const {
    const auto it = singNameDictionary1.find(step);
    return it == singNameDictionary1.end() ? "" : it->second;
}

void BaseMeasureCreate::changeNote(const std::shared_ptr<Note>& note, std::string_view freeValue,
                                   const SymbolList& /*symboList*/) {
    // "C4" splits into step "C" and octave "4"; characters after the second are ignored, and a
    // shorter value leaves the note untouched.
    if (!note || freeValue.size() < 2) {
        return;
    }
    note->SetStep(std::string(freeValue.substr(0, 1)));
    note->SetOctave(std::string(freeValue.substr(1, 1)));
    // Step and octave must already be set, because the naming reads them back from the note.
    note->StepOctaveAccidentalValue(getStepOctaveAccidentalValue(*note));
    // Staff positions count from the middle lines: B4 on the treble staff, D3 on the bass.
    if (note->IsTreble()) {
        _symbolNoteUtil->SetShift(*note, "B", "4");
    } else {
        _symbolNoteUtil->SetShift(*note, "D", "3");
    }
    // Only a negative shift passes true; a shift of 0 passes false.
    note->SetUpOrDown(note->GetShift() < 0);
    _symbolNoteUtil->SetBeam(note);
}

std::string BaseMeasureCreate::getStepOctaveAccidentalValue(Note& note) {
    const std::string& step = note.GetStep();
    const std::string& octave = note.GetOctave();
    // The key includes the octave, so a sharp remembered for F4 applies to later F4s on that staff
    // but not to F5.
    const std::string key = step + octave;
    auto& memory = note.IsTreble() ? highAccidentalDict : lowAccidentalDict;
    // Besides returning the pitch name, this sets the note's sung name: a sharp on F gives "升fa",
    // a flat on B gives "降ti".
    const auto name = [&](const std::string& accidental) {
        if (accidental == "sharp") {
            note.RealSolFaName(kSharpPrefix + Syllable(step));
        } else if (accidental == "flat") {
            note.RealSolFaName(kFlatPrefix + Syllable(step));
        }
        return _symbolNoteUtil->ConvertStepOctaveAccidentalValue(step, octave, accidental);
    };
    const std::string& accidental = note.GetAccidental();
    if (!accidental.empty()) {
        memory.erase(key);
        if (accidental != "natural") {
            memory[key] = accidental;
        }
        return name(accidental);
    }
    if (const auto remembered = memory.find(key); remembered != memory.end()) {
        return name(remembered->second);
    }
    // The key signature decides, sharps first.
    std::string value;
    // Searching for an empty string succeeds at position 0, so without the second test a note with
    // no step would count as raised.
    if (upOctaves.find(step) != std::string::npos && !step.empty()) {
        return name("sharp");
    }
    if (downOctaves.find(step) != std::string::npos && !step.empty()) {
        value = name("flat");
    } else {
        note.RealSolFaName(Syllable(step));
        value = _symbolNoteUtil->ConvertStepOctaveAccidentalValue(step, octave, "");
    }
    note.StepOctaveAccidentalValue(value);
    return value;
}

/*
 * Builds the lead-in measure and moves the notes of a course into its key. The constructor
 * resolves the key text once into a white-key offset and two octave values for the signature,
 * which later edits rely on. CourseModel asks CanTranspose about the whole score first, then
 * passes measures one by one to createFreeValueList, which edits the shared notes directly.
 */
#include "Course/MeasureCreateCourse.h"

#include "score/DrawSymbol/Metronome.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/ModeAndKey.h"
#include "score/WhiteKeyShift.h"

namespace {

constexpr int kLeadInBeats = 4;
constexpr int kLeadInMaxCount = 6;
// The lead-in measure closes with the wide bar line.
constexpr int kLeadInStartEnd = 2;

std::shared_ptr<Rest> QuarterRest() {
    auto rest = std::make_shared<Rest>();
    rest->SetDot(0);
    rest->SetDuration("1", "1");
    rest->SetStartTime(0);
    rest->SetStopTime(1);
    rest->SetSymbolWidth(0);
    rest->SetType("quarter");
    rest->SetChord(false);
    rest->IsTreble(false);
    return rest;
}

}  // namespace

MeasureCreateCourse::MeasureCreateCourse(const std::string& modeAndKey) {
    const ModeAndKey key = ModeAndKey::ParseOrDefault(modeAndKey);
    currentModeAndKey = key.ToString();
    scaleBeginIndex = key.keySH;
    // The notes move by keySH, while the up and down octave values come from keyScale, the
    // signature.
    upOctaves = _symbolNoteUtil->GetUpOctavesValue(key.keyScale);
    downOctaves = _symbolNoteUtil->GetDownOctavesValue(key.keyScale);
}

std::shared_ptr<Measure> MeasureCreateCourse::CreateFirstMeasure() const {
    MeasureSymbolList sets;
    for (int beat = 0; beat < kLeadInBeats; ++beat) {
        // One set per beat, with one list for each staff. Four quarters at 60 a minute make the
        // lead-in 4 seconds long.
        sets.push_back({SymbolList{QuarterRest()}, SymbolList{QuarterRest()}});
    }
    auto measure = std::make_shared<Measure>(std::move(sets));
    measure->SetHasHead(false);
    measure->SetHasBeat(false);
    measure->SetIsStartEnd(kLeadInStartEnd);
    measure->Index(0);
    measure->SetMaxCount(kLeadInMaxCount);
    measure->SetMeasureLength(kLeadInLength);
    measure->SetMetronome(std::make_shared<Metronome>("quarter", kLeadInPerMinute));
    return measure;
}

std::shared_ptr<Measure> MeasureCreateCourse::createFreeValueList(
    std::shared_ptr<Measure> measure) {
    if (!measure) {
        return measure;
    }
    for (SymbolSet& set : measure->GetMeasureSymbolList()) {
        for (const SymbolList& staffList : set) {
            for (const auto& symbol : staffList) {
                auto note = std::dynamic_pointer_cast<Note>(symbol);
                if (!note) {
                    continue;
                }
                if (note->HasChord()) {
                    for (const auto& member : note->GetChordList()) {
                        editNote(member, staffList);
                    }
                }
                editNote(note, staffList);
            }
        }
    }
    return measure;
}

bool MeasureCreateCourse::CanTranspose(const Note& note) const {
    // Step and octave join into a key name such as "C4". With an offset of 2, C4 becomes E4, while
    // B7 gives no value because the keyboard ends at C8.
    return ShiftWhiteKeys(note.GetStep() + note.GetOctave(), scaleBeginIndex).has_value();
}

void MeasureCreateCourse::editNote(const std::shared_ptr<Note>& symbol,
                                   const SymbolList& symboList) {
    // The written accidental stays, so a sharp or flat moves with its note.
    const auto moved =
        symbol ? ShiftWhiteKeys(symbol->GetStep() + symbol->GetOctave(), scaleBeginIndex)
               : std::nullopt;
    // A null note, or one that would leave the keyboard, stays as it is.
    if (moved) {
        changeNote(symbol, *moved, symboList);
    }
}

/*
 * Turns a key text into a white-key offset when constructed and applies that offset to measures.
 * CanTranspose is the trial run: it tests notes with the same shift that editNote uses later and
 * changes nothing. createFreeValueList then rewrites one measure at a time, and editNote hands
 * each shifted pitch to the base class for spelling. CreateFirstMeasure stands apart and needs no
 * key.
 */
#include "Song/MeasureCreateSong.h"

#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/ModeAndKey.h"
#include "score/WhiteKeyShift.h"

namespace {

constexpr int kLeadInMaxCount = 6;
// 800 over 4 beats is 200 a beat, the distance SongController's setBeat lets the score travel in
// one beat.
constexpr int kLeadInLength = 800;
constexpr int kLeadInBeats = 4;

// Each note of the measure and each chord member, members before the note that carries them.
template <class Visit>
void EachNote(const Measure& measure, Visit&& visit) {
    for (const auto& set : measure.GetMeasureSymbolList()) {
        for (const auto& staff : set) {
            for (const auto& symbol : staff) {
                auto note = std::dynamic_pointer_cast<Note>(symbol);
                if (!note) {
                    continue;
                }
                // Chord members hang on their note and do not stand in the staff list, so they are
                // reached through it and passed with the staff list of their carrier.
                if (note->HasChord()) {
                    for (const auto& member : note->GetChordList()) {
                        visit(member, staff);
                    }
                }
                visit(note, staff);
            }
        }
    }
}

}  // namespace

MeasureCreateSong::MeasureCreateSong(const std::string& modeAndKey) {
    const ModeAndKey key = ModeAndKey::ParseOrDefault(modeAndKey);
    // Taken from the parsed key, so after unusable input this holds the default text and not what
    // was passed in.
    currentModeAndKey = key.ToString();
    scaleBeginIndex = key.keySH;
    upOctaves = _symbolNoteUtil->GetUpOctavesValue(key.keyScale);
    downOctaves = _symbolNoteUtil->GetDownOctavesValue(key.keyScale);
}

Result<void> MeasureCreateSong::CanTranspose(const MeasureList& measures) const {
    for (const auto& measure : measures) {
        std::string refused;
        EachNote(*measure, [&](const std::shared_ptr<Note>& note, const SymbolList&) {
            const std::string pitch = note->GetStep() + note->GetOctave();
            // The walk cannot be stopped from inside, so the first refused pitch is kept and later
            // notes skip the test. With an offset of 1, a C8 has no key to go to and is reported.
            if (refused.empty() && !ShiftWhiteKeys(pitch, scaleBeginIndex)) {
                refused = pitch;
            }
        });
        if (!refused.empty()) {
            return Failure{"measure " + std::to_string(measure->Index()) + ": note " + refused +
                           " cannot be moved " + std::to_string(scaleBeginIndex) +
                           " white keys on the keyboard"};
        }
    }
    return {};
}

std::shared_ptr<Measure> MeasureCreateSong::CreateFirstMeasure(int index) const {
    auto rest = std::make_shared<Rest>();
    rest->SetDot(0);
    rest->SetDuration(1.f);
    rest->SetStartTime(0);
    rest->SetStopTime(1);
    rest->SetSymbolWidth(0);
    rest->SetType("quarter");
    rest->SetChord(false);
    rest->IsTreble(false);
    // One rest object is shared by both staves and by the four beats, so a change made to it
    // through any of these places shows in all eight.
    const SymbolList beat{rest};
    const SymbolSet set{beat, beat};
    auto measure = std::make_shared<Measure>(MeasureSymbolList(kLeadInBeats, set));
    measure->SetHasHead(false);
    measure->SetHasBeat(false);
    measure->SetIsStartEnd(2);
    measure->Index(index);
    measure->SetMaxCount(kLeadInMaxCount);
    measure->SetMeasureLength(kLeadInLength);
    return measure;
}

std::shared_ptr<Measure> MeasureCreateSong::createFreeValueList(std::shared_ptr<Measure> measure) {
    // The accidental tables must start empty for each measure, or a sharp from the previous
    // measure would still count in this one.
    highAccidentalDict.clear();
    lowAccidentalDict.clear();
    if (measure) {
        EachNote(*measure, [this](const std::shared_ptr<Note>& note, const SymbolList& staff) {
            editNote(note, staff);
        });
    }
    return measure;
}

void MeasureCreateSong::editNote(const std::shared_ptr<Note>& symbol, const SymbolList& symboList) {
    // The written accidental stays, so a written sharp or flat moves with the note.
    const auto moved = ShiftWhiteKeys(symbol->GetStep() + symbol->GetOctave(), scaleBeginIndex);
    // A note without a target key keeps its pitch. In a list that passed CanTranspose there is no
    // such note.
    if (moved) {
        changeNote(symbol, *moved, symboList);
    }
}

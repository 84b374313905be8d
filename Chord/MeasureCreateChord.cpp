/*
 * Generates chord measures from two cells of a template: a rest cell and a chord cell. Create
 * checks the template's shape, keeps the cells and writes the level's weights into the shared
 * model. Each new measure then copies the chord cell until the beats are filled, draws a triad per
 * note from those weights, re-pitches the notes and puts rests on the opposite staff. Placing a
 * triad also queues its label in the model, so the queue follows the order of the notes in the
 * score.
 */
#include "Chord/MeasureCreateChord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "Chord/CommonParamsChord.h"
#include "foundation/Util/RandomScript.h"
#include "foundation/Util/TransExpV2.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolDurations.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/ModeAndKey.h"

namespace {

constexpr float BEATS_PER_MEASURE = 4;
constexpr int MAX_TRIES = 1000;
constexpr int LEAD_IN_BEATS = 4;

// One level's draw: the root keys by first spelling, then weights indexed like the model's
// interval, inversion and direction tables.
struct LevelWeights {
    std::vector<std::string_view> roots;
    std::array<int, 2> chordIntervalWeight;
    std::array<int, 3> inversionWeight;
    std::array<int, 2> inversionDirectionWeight;
};

constexpr std::array<int, 2> MAJOR{1, 0};
constexpr std::array<int, 2> MINOR{0, 1};
constexpr std::array<int, 2> BOTH{1, 1};
constexpr std::array<int, 3> ROOT_POSITION{1, 0, 0};
constexpr std::array<int, 3> ANY_INVERSION{1, 1, 1};
constexpr std::array<int, 2> NO_DIRECTION{0, 0};
constexpr std::array<int, 2> ANY_DIRECTION{1, 1};

// Levels 1 to 7 drill root positions, first in the treble, then in the bass, then both;
// from level 8 on the inversions of one root at a time, then of pairs and of all three.
// The inversion levels keep the major weights although their chords follow the root letter.
const std::array<LevelWeights, CommonParamsChord::LEVEL_COUNT>& LevelTable() {
    // Level n sits at index n - 1, so the order of the rows is the numbering of the levels.
    static const std::array<LevelWeights, CommonParamsChord::LEVEL_COUNT> table{{
        {{"C4", "F4", "G4"}, MAJOR, ROOT_POSITION, NO_DIRECTION},
        {{"D4", "E4", "A4", "B4"}, MINOR, ROOT_POSITION, NO_DIRECTION},
        {{"C4", "D4", "E4", "F4", "G4", "A4", "B4"}, BOTH, ROOT_POSITION, NO_DIRECTION},
        {{"C2", "F2", "G2"}, MAJOR, ROOT_POSITION, NO_DIRECTION},
        {{"D2", "E2", "A2", "B2"}, MINOR, ROOT_POSITION, NO_DIRECTION},
        {{"C2", "D2", "E2", "F2", "G2", "A2", "B2"}, BOTH, ROOT_POSITION, NO_DIRECTION},
        {{"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C2", "D2", "E2", "F2", "G2", "A2", "B2"},
         BOTH,
         ROOT_POSITION,
         NO_DIRECTION},
        {{"C4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"F4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"G4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"C4", "F4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"F4", "G4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"C4", "F4", "G4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"C2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"F2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"G2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"C2", "F2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"F2", "G2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"C2", "F2", "G2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"D4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"E4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"A4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"D4", "E4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"E4", "A4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"D4", "E4", "A4"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"D2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"E2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"A2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"D2", "E2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"E2", "A2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
        {{"D2", "E2", "A2"}, MAJOR, ANY_INVERSION, ANY_DIRECTION},
    }};
    return table;
}

// A copy whose notes own their chord notes, so that re-pitching one copy leaves the template
// and the other copies as they were.
SymbolList CopyCell(const SymbolList& cell) {
    SymbolList copy = TransExpV2::DeepCopy(cell).value_or(SymbolList{});
    for (const auto& symbol : copy) {
        const auto note = std::dynamic_pointer_cast<Note>(symbol);
        if (!note)
            continue;
        // Cloning dereferences each member, which holds because Create accepts only a chord cell
        // whose chord lists have no null entry.
        auto members = std::make_shared<Symbol::NoteList>();
        for (const auto& member : note->GetChordList())
            members->push_back(std::static_pointer_cast<Note>(member->Clone()));
        note->SetChordList(std::move(members));
    }
    return copy;
}

// A note is re-pitched as a triad with its first two chord notes as third and fifth.
bool HoldsTriad(const Note& note) {
    const auto& members = note.GetChordList();
    // Null entries are refused in the whole list, not just in the first two places, because
    // CopyCell clones each member.
    return members.size() >= 2 &&
           std::all_of(members.begin(), members.end(), [](const auto& member) { return member; });
}

bool IsRestCell(const SymbolList& cell) {
    // The first symbol must be the rest because restsFor repeats exactly that one.
    return !cell.empty() && std::dynamic_pointer_cast<Rest>(cell.front()) != nullptr;
}

// A cell that must open a measure cannot start with a rest, and one that takes no time would
// never fill it.
bool IsChordCell(const SymbolList& cell) {
    // The first symbol must be a note because CreateMeasureLevel reads the staff of the whole cell
    // from it.
    if (cell.empty() || !std::dynamic_pointer_cast<Note>(cell.front()))
        return false;
    for (const auto& symbol : cell) {
        if (!symbol)
            return false;
        const auto note = std::dynamic_pointer_cast<Note>(symbol);
        // Symbols after the first need not be notes; those are copied along and never re-pitched.
        if (note && !HoldsTriad(*note))
            return false;
    }
    return DurationOf(cell) > 0;
}

}  // namespace

std::unique_ptr<MeasureCreateChord> MeasureCreateChord::Create(const MeasureList& measureList,
                                                               const std::string& currentModeAndKey,
                                                               int initLevel) {
    // The cells come from the first measure and the frame from the last, so both must exist.
    if (measureList.empty() || !measureList.front() || !measureList.back())
        return nullptr;
    const MeasureSymbolList& sets = measureList.front()->GetMeasureSymbolList();
    // The size test comes first because the two index accesses rely on it. List 0 of a set is the
    // treble, list 1 the bass.
    if (sets.size() < 2 || !IsRestCell(sets[0][0]) || !IsChordCell(sets[1][0]))
        return nullptr;
    // The parsed key is stored as its own text, so CurrentModeAndKey can differ from the text
    // passed in when that one was not valid.
    const ModeAndKey key = ModeAndKey::ParseOrDefault(currentModeAndKey);
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<MeasureCreateChord> create(new MeasureCreateChord(measureList, key.ToString()));
    create->restCopy = sets[0][0];
    create->CMajorHight = sets[1][0];
    create->upOctaves = create->_symbolNoteUtil->GetUpOctavesValue(key.keyScale);
    // The level is set last, on a generator that already has its cells and key.
    create->downOctaves = create->_symbolNoteUtil->GetDownOctavesValue(key.keyScale);
    create->initLevel(initLevel);
    return create;
}

MeasureCreateChord::MeasureCreateChord(const MeasureList& measureList,
                                       std::string currentModeAndKey)
    : commonParamsChord(CommonParamsChord::Instance()),
      measureList(measureList),
      currentModeAndKey(std::move(currentModeAndKey)) {}

// Root weights are only switched on here, never off, while the other three lists are replaced
// whole. The model's key weights must therefore be cleared before a level is written, or the roots
// of the earlier level stay in the draw.
void MeasureCreateChord::initLevel(int level) {
    currentLevel = level;
    if (level < 1 || level > CommonParamsChord::LEVEL_COUNT)
        return;
    const LevelWeights& weights = LevelTable()[static_cast<std::size_t>(level - 1)];
    for (std::string_view root : weights.roots) {
        const int key = commonParamsChord.Key88Index(root);
        // A root name that matches no key is left out without an error.
        if (key >= 0 && static_cast<std::size_t>(key) < commonParamsChord.key88Weight.size())
            commonParamsChord.key88Weight[static_cast<std::size_t>(key)] = 1;
    }
    commonParamsChord.chordIntervalWeight.assign(weights.chordIntervalWeight.begin(),
                                                 weights.chordIntervalWeight.end());
    commonParamsChord.inversionWeight.assign(weights.inversionWeight.begin(),
                                             weights.inversionWeight.end());
    commonParamsChord.inversionDirectionWeight.assign(weights.inversionDirectionWeight.begin(),
                                                      weights.inversionDirectionWeight.end());
}

std::shared_ptr<Measure> MeasureCreateChord::frameWith(MeasureSymbolList sets) const {
    // The frame is a copy, so the flags and sets changed below leave the template's last measure
    // as it was.
    auto measure = std::make_shared<Measure>(*measureList.back());
    measure->SetMeasureSymbolList(std::move(sets));
    measure->SetHasHead(false);
    measure->SetHasBeat(false);
    return measure;
}

// No label is queued for the lead-in, so nothing has to be answered during it.
std::shared_ptr<Measure> MeasureCreateChord::CreateFirstMeasure() const {
    // Rests are only drawn, never changed: every beat may show the template's own rests.
    return frameWith(MeasureSymbolList(LEAD_IN_BEATS, SymbolSet{restCopy, restCopy}));
}

std::shared_ptr<Measure> MeasureCreateChord::CreateMeasureLevel() {
    std::vector<SymbolList> cells = createSymbolListList(BEATS_PER_MEASURE);
    // The triads must be placed before the loop below, because placing them decides which staff
    // each note is on.
    if (cells.empty() || !createFreeValueList(cells))
        return nullptr;
    MeasureSymbolList sets;
    for (SymbolList& cell : cells) {
        // The rests are measured from the cell, so they are made before the cell is moved into its
        // set.
        SymbolList rests = restsFor(cell);
        if (cell.front()->IsTreble())
            sets.push_back({std::move(cell), std::move(rests)});
        else
            sets.push_back({std::move(rests), std::move(cell)});
    }
    return frameWith(std::move(sets));
}

// A cell of 1.5 beats gets 2 rests. A sum that drifted to 2.0004 also gets 2, where a bare ceil
// would give 3.
SymbolList MeasureCreateChord::restsFor(const SymbolList& cell) const {
    // Each started beat gets a rest; the small margin keeps a float sum of whole beats whole.
    const int count = static_cast<int>(std::ceil(NoteDurationOf(cell) - 0.001f));
    // The list repeats one shared rest symbol, which works as long as rests are not altered one by
    // one.
    return SymbolList(static_cast<std::size_t>(std::max(count, 0)), restCopy.front());
}

// With a one-beat cell and four beats the total runs 1, 2, 3, 4 and the loop stops with four
// cells. With a 1.5-beat cell two copies make 3, a third would make 4.5 and is refused, and the
// result is two cells.
std::vector<SymbolList> MeasureCreateChord::createSymbolListList(float sumDuration) const {
    std::vector<SymbolList> cells;
    float total = 0;
    for (int tries = 0; tries < MAX_TRIES; ++tries) {
        SymbolList copy = CopyCell(CMajorHight);
        const float length = DurationOf(copy);
        const float filled = total + length;
        // The tolerant comparison keeps a float sum a hair above the target from being refused.
        // Copies all have the same length, so after one refusal the rest are refused too, and
        // MAX_TRIES is what ends the loop.
        if (filled > sumDuration && !SymbolNoteUtil::IsSameTime(filled, sumDuration))
            continue;
        cells.push_back(std::move(copy));
        if (SymbolNoteUtil::IsSameTime(filled, sumDuration))
            break;
        total = filled;
    }
    return cells;
}

// Draws root, inversion and, if needed, direction as indexes by weight. A negative index counts as
// no pick and ends the draw without a triad.
std::optional<ChordTriad> MeasureCreateChord::drawTriad() const {
    const int root = RandomScript::RandomByWeight(commonParamsChord.key88Weight);
    const int pick = RandomScript::RandomByWeight(commonParamsChord.inversionWeight);
    if (root < 0 || pick < 0 || pick >= static_cast<int>(CommonParamsChord::inversion.size()))
        return std::nullopt;
    const int inversion = CommonParamsChord::inversion[static_cast<std::size_t>(pick)];
    int direction = 0;
    // Only a second inversion has two voicings, so root-position levels never draw from their
    // all-zero direction weights.
    if (inversion == 2) {
        direction = RandomScript::RandomByWeight(commonParamsChord.inversionDirectionWeight);
        if (direction < 0)
            return std::nullopt;
    }
    return ChordTriad::Voice(commonParamsChord, root, inversion, direction);
}

bool MeasureCreateChord::createFreeValueList(const std::vector<SymbolList>& cells) {
    // Every triad is drawn before any note changes, so a failure leaves no label queued for
    // a measure that is not made.
    std::vector<std::pair<std::shared_ptr<Note>, ChordTriad>> chords;
    for (const SymbolList& cell : cells) {
        for (const auto& symbol : cell) {
            auto note = std::dynamic_pointer_cast<Note>(symbol);
            if (!note)
                continue;
            // Callers may pass cells that did not come from CopyCell, so the shape is tested
            // again; placeTriad indexes the first two chord notes unchecked.
            if (!HoldsTriad(*note))
                return false;
            auto triad = drawTriad();
            if (!triad)
                return false;
            chords.emplace_back(std::move(note), std::move(*triad));
        }
    }
    // The second pass walks the cells in the same order and skips the same symbols as the first,
    // so next always points at the triad drawn for the current note.
    std::size_t next = 0;
    for (const SymbolList& cell : cells) {
        for (const auto& symbol : cell) {
            if (!std::dynamic_pointer_cast<Note>(symbol))
                continue;
            placeTriad(chords[next].first, chords[next].second, cell);
            ++next;
        }
    }
    return true;
}

void MeasureCreateChord::placeTriad(const std::shared_ptr<Note>& note, const ChordTriad& triad,
                                    const SymbolList& cell) {
    // The root alone decides the staff, and the other tones follow it. C/G with its fifth dropped
    // to G3 stays in the treble because its root is C4.
    const bool treble = !triad.OnBassStaff();
    auto& members = note->GetChordList();
    note->IsTreble(treble);
    members[0]->IsTreble(treble);
    members[1]->IsTreble(treble);
    // Labels are pushed in score order, since the head of the queue must be the chord that reaches
    // the judge line first.
    commonParamsChord.chordQueue.push_back(triad.label.Text());
    note->RealSolFaName(triad.label.ScoreText());
    changeNote(note, triad.root, cell);
    changeNote(members[0], triad.third, cell);
    changeNote(members[1], triad.fifth, cell);
}

// Looks the step up in the key's raised and lowered letters and asks for the spelling with the
// matching accidental. Raised wins if a step were in both.
std::string MeasureCreateChord::getStepOctaveAccidentalValue(Note& note) {
    const std::string& step = note.GetStep();
    // The empty test is needed because find reports a match at 0 for an empty string, which would
    // make a note without a step count as raised.
    const bool raised = !step.empty() && upOctaves.find(step) != std::string::npos;
    const bool lowered = !step.empty() && downOctaves.find(step) != std::string::npos;
    const std::string value =
        _symbolNoteUtil->ConvertStepOctaveAccidentalValue(step, note.GetOctave(),
                                                          raised    ? "sharp"
                                                          : lowered ? "flat"
                                                                    : "");
    if (!raised)
        note.StepOctaveAccidentalValue(value);
    return value;
}

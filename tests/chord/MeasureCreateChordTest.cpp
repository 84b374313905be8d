/*
 * Checks that MeasureCreateChord turns a template score and a level number into random chord
 * measures. The fixture loads the shipped chordDemo.xml into a list of measures, and make() clears
 * the model's weights before creating a generator, which writes the weights of its level.
 * CreateMeasureLevel then draws chords by those weights and adds their labels to the model's
 * chordQueue. Several tests read the result back through chords(), which flattens a measure into
 * labels, voicings and staves. The random source is seeded for each test, so that a failing draw
 * can be repeated.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Chord/CommonParamsChord.h"
#include "Chord/MeasureCreateChord.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/RandomScript.h"
#include "platform/net/ShippedFiles.h"
#include "score/BaseScoreGenerator.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "tests/chord/FreshChordModel.h"

namespace {

// One chord as it stands in a generated measure.
struct Drawn {
    std::string label;    // the text under the chord
    std::string voicing;  // root, third and fifth as judged ("C4 E4 G4")
    bool treble;          // the staff list it stands in
};

std::string NameOf(const Note& note) {
    return note.StepOctaveAccidentalValue();
}

std::shared_ptr<Note> MakeNote(const char* step, const char* octave, float beats) {
    auto note = std::make_shared<Note>(step, octave);
    note->SetDuration(beats);
    note->IsTreble(true);
    return note;
}

std::shared_ptr<Rest> MakeRest(float beats) {
    auto rest = std::make_shared<Rest>();
    rest->SetDuration(beats);
    rest->IsTreble(true);
    return rest;
}

// A template of the shipped shape whose chord cell lasts the given number of beats.
MeasureList TemplateWithChordOf(float beats) {
    auto chord = MakeNote("C", "4", beats);
    // The root is the note itself and its chord list holds only the third and the fifth, so a full
    // triad has a list of two.
    chord->GetChordList() = {MakeNote("E", "4", beats), MakeNote("G", "4", beats)};
    chord->SetHasChord(true);
    // Set 0 is the rest cell and set 1 the chord cell, each a pair of treble and bass lists. A
    // generator is built only when both are usable, as the test of incomplete templates shows.
    auto measure = std::make_shared<Measure>(
        MeasureSymbolList{{SymbolList{MakeRest(1)}, SymbolList{MakeRest(1)}},
                          {SymbolList{chord}, SymbolList{MakeRest(beats)}}});
    measure->SetMeasureLength(800);
    return {measure};
}

// Holds a newly reset model and the template measures. Members are initialised before the
// constructor body runs, so FreshChordModel has already reset CommonParams when the body stores
// xmlText there, and the text is not wiped.
class MeasureCreateChordTest : public ::testing::Test {
  protected:
    MeasureCreateChordTest() {
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        RandomScript::Seed(7);
        std::ifstream file(net::ShippedFiles::defaultFolder() / "chordDemo.xml", std::ios::binary);
        // XmlFacade is given no arguments, so the text has to be in CommonParams before score is
        // constructed.
        CommonParams::Instance().xmlText = std::string(std::istreambuf_iterator<char>(file), {});
        XmlFacade score;
        // ASSERT macros cannot be used in a constructor, hence EXPECT and the separate check. If
        // loading fails, the failure is reported and measures stays empty.
        EXPECT_TRUE(score.Succeeded()) << score.GetErrorMessage();
        if (score.Succeeded()) {
            BaseScoreGenerator generator(score.GetBeat()->GetBeats(),
                                         score.GetBeat()->GetBeatType());
            measures = generator.Generate(score.GetMeasureList());
        }
    }

    // As the controller does before each generator.
    std::unique_ptr<MeasureCreateChord> make(int level, const MeasureList& from,
                                             const std::string& modeAndKey = "01|C|0|0") {
        // Create writes the weights of its level into these shared tables. Ones left by an earlier
        // level could otherwise remain and widen the choice of chords.
        model.RestKey88Weight();
        model.RestChordIntervalWeight();
        model.RestInversionWeight();
        model.RestInversionDirectionWeight();
        return MeasureCreateChord::Create(from, modeAndKey, level);
    }
    std::unique_ptr<MeasureCreateChord> make(int level) { return make(level, measures); }

    // The chords of a measure; every set holds one chord cell on one staff and its rests on
    // the other.
    static std::vector<Drawn> chords(const Measure& measure) {
        std::vector<Drawn> out;
        for (const auto& set : measure.GetMeasureSymbolList()) {
            // Staff 0 is treble and staff 1 bass, so 1 - staff below is the opposite one.
            for (int staff = 0; staff < 2; ++staff) {
                for (const auto& symbol : set[staff]) {
                    auto note = std::dynamic_pointer_cast<Note>(symbol);
                    if (!note)
                        continue;
                    const auto& members = note->GetChordList();
                    // A wrong count is reported and the note skipped, as the code below indexes
                    // both chord members.
                    EXPECT_EQ(members.size(), 2u);
                    if (members.size() < 2)
                        continue;
                    const bool treble = staff == 0;
                    for (const Note* tone : {note.get(), members[0].get(), members[1].get()}) {
                        EXPECT_EQ(tone->IsTreble(), treble);
                        // The name must be just step and octave, such as C4, so an accidental on
                        // any tone fails here.
                        EXPECT_EQ(NameOf(*tone), tone->GetStep() + tone->GetOctave());
                        EXPECT_EQ(tone->IsUpOrDown(), tone->GetShift() < 0);
                    }
                    for (const auto& other : set[1 - staff])
                        EXPECT_TRUE(std::dynamic_pointer_cast<Rest>(other));
                    // The tones keep the order root, third, fifth even when an inversion changes
                    // their order in pitch: the first inversion on C4 reads C5 E4 G4.
                    out.push_back(
                        {note->RealSolFaName(),
                         NameOf(*note) + " " + NameOf(*members[0]) + " " + NameOf(*members[1]),
                         treble});
                }
            }
        }
        return out;
    }

    CommonParamsChord& model = FreshChordModel();
    MeasureList measures;
};

TEST_F(MeasureCreateChordTest, EachLevelWritesItsWeights) {
    using Keys = std::vector<int>;
    struct Case {
        std::vector<int> levels;  // levels of one row group, one root set each
        // roots[i] belongs to levels[i], so both lists need the same length. Level 11 stands at
        // position 3 of its row and gets {39, 44}, that is C4 and F4.
        std::vector<Keys> roots;
        // Levels 20 to 31 expect {1, 0} here, like the C, F and G levels, although their roots are
        // D, E and A. The triad's quality follows its root instead: level 22 has these weights and
        // draws Am.
        std::vector<int> interval;
        std::vector<int> inversion;
        std::vector<int> direction;
    };
    const Keys c4{39}, f4{44}, g4{46}, d4{41}, e4{43}, a4{48};
    const Keys c2{15}, f2{20}, g2{22}, d2{17}, e2{19}, a2{24};
    const std::vector<Case> cases{
        {{1}, {{39, 44, 46}}, {1, 0}, {1, 0, 0}, {0, 0}},
        {{2}, {{41, 43, 48, 50}}, {0, 1}, {1, 0, 0}, {0, 0}},
        {{3}, {{39, 41, 43, 44, 46, 48, 50}}, {1, 1}, {1, 0, 0}, {0, 0}},
        {{4}, {{15, 20, 22}}, {1, 0}, {1, 0, 0}, {0, 0}},
        {{5}, {{17, 19, 24, 26}}, {0, 1}, {1, 0, 0}, {0, 0}},
        {{6}, {{15, 17, 19, 20, 22, 24, 26}}, {1, 1}, {1, 0, 0}, {0, 0}},
        {{7},
         {{15, 17, 19, 20, 22, 24, 26, 39, 41, 43, 44, 46, 48, 50}},
         {1, 1},
         {1, 0, 0},
         {0, 0}},
        {{8, 9, 10, 11, 12, 13},
         {c4, f4, g4, {39, 44}, {44, 46}, {39, 44, 46}},
         {1, 0},
         {1, 1, 1},
         {1, 1}},
        {{14, 15, 16, 17, 18, 19},
         {c2, f2, g2, {15, 20}, {20, 22}, {15, 20, 22}},
         {1, 0},
         {1, 1, 1},
         {1, 1}},
        {{20, 21, 22, 23, 24, 25},
         {d4, e4, a4, {41, 43}, {43, 48}, {41, 43, 48}},
         {1, 0},
         {1, 1, 1},
         {1, 1}},
        {{26, 27, 28, 29, 30, 31},
         {d2, e2, a2, {17, 19}, {19, 24}, {17, 19, 24}},
         {1, 0},
         {1, 1, 1},
         {1, 1}},
    };
    int covered = 0;
    for (const Case& row : cases) {
        for (std::size_t i = 0; i < row.levels.size(); ++i) {
            const int level = row.levels[i];
            SCOPED_TRACE("level " + std::to_string(level));
            ASSERT_TRUE(make(level));
            std::vector<int> weight(88, 0);
            for (int key : row.roots[i])
                weight[static_cast<std::size_t>(key)] = 1;
            EXPECT_EQ(model.key88Weight, weight);
            EXPECT_EQ(model.chordIntervalWeight, row.interval);
            EXPECT_EQ(model.inversionWeight, row.inversion);
            EXPECT_EQ(model.inversionDirectionWeight, row.direction);
            ++covered;
        }
    }
    // Seven rows of one level and four rows of six make 31, so a level without a row fails here.
    EXPECT_EQ(covered, CommonParamsChord::LEVEL_COUNT);
}

TEST_F(MeasureCreateChordTest, ALevelOffTheTableDrawsNothing) {
    for (int level : {0, 32, -3}) {
        SCOPED_TRACE(level);
        // An unknown level still yields a generator. It has no weights to draw from, so
        // CreateMeasureLevel returns null and queues nothing.
        auto create = make(level);
        ASSERT_TRUE(create);
        EXPECT_EQ(model.key88Weight, std::vector<int>(88, 0));
        EXPECT_EQ(model.inversionWeight, std::vector<int>(3, 0));
        EXPECT_FALSE(create->CreateMeasureLevel());
        EXPECT_TRUE(model.chordQueue.empty());
    }
}

TEST_F(MeasureCreateChordTest, LevelsDrawTheirChordsVoicedOnTheRootsStaff) {
    struct Expected {
        const char* label;
        const char* voicing;
        bool treble;
    };
    struct Case {
        int level;
        std::vector<Expected> chords;  // every one is drawn, and nothing else
    };
    const std::vector<Case> cases{
        {1, {{"C", "C4 E4 G4", true}, {"F", "F4 A4 C5", true}, {"G", "G4 B4 D5", true}}},
        {2,
         {{"Dm", "D4 F4 A4", true},
          {"Em", "E4 G4 B4", true},
          {"Am", "A4 C5 E5", true},
          {"Bdim", "B4 D5 F5", true}}},
        {4, {{"C", "C2 E2 G2", false}, {"F", "F2 A2 C3", false}, {"G", "G2 B2 D3", false}}},
        {7,
         {{"C", "C4 E4 G4", true},
          {"Dm", "D4 F4 A4", true},
          {"Em", "E4 G4 B4", true},
          {"F", "F4 A4 C5", true},
          {"G", "G4 B4 D5", true},
          {"Am", "A4 C5 E5", true},
          {"Bdim", "B4 D5 F5", true},
          {"C", "C2 E2 G2", false},
          {"Dm", "D2 F2 A2", false},
          {"Em", "E2 G2 B2", false},
          {"F", "F2 A2 C3", false},
          {"G", "G2 B2 D3", false},
          {"Am", "A2 C3 E3", false},
          {"Bdim", "B2 D3 F3", false}}},
        {8,
         {{"C", "C4 E4 G4", true},
          {"C/E\n(一转)", "C5 E4 G4", true},
          {"C/G\n(二转)", "C4 E4 G3", true},
          {"C/G\n(二转)", "C5 E5 G4", true}}},
        {14,
         {{"C", "C2 E2 G2", false},
          {"C/E\n(一转)", "C3 E2 G2", false},
          {"C/G\n(二转)", "C2 E2 G1", false},
          {"C/G\n(二转)", "C3 E3 G2", false}}},
        {22,
         {{"Am", "A4 C5 E5", true},
          {"Am/C\n(一转)", "A5 C5 E5", true},
          {"Am/E\n(二转)", "A4 C5 E4", true},
          {"Am/E\n(二转)", "A5 C6 E5", true}}},
        {29,
         {{"Dm", "D2 F2 A2", false},
          {"Dm/F\n(一转)", "D3 F2 A2", false},
          {"Dm/A\n(二转)", "D2 F2 A1", false},
          {"Dm/A\n(二转)", "D3 F3 A2", false},
          {"Em", "E2 G2 B2", false},
          {"Em/G\n(一转)", "E3 G2 B2", false},
          {"Em/B\n(二转)", "E2 G2 B1", false},
          {"Em/B\n(二转)", "E3 G3 B2", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Keyed by label and voicing together, because C/G occurs twice at level 8: once as C4 E4
        // G3 and once as C5 E5 G4.
        std::map<std::string, bool> unseen;  // label and voicing -> staff
        for (const Expected& e : c.chords)
            unseen[std::string(e.label) + " " + e.voicing] = e.treble;
        // The full set is kept apart, since unseen shrinks as chords turn up and a chord drawn a
        // second time must still be accepted.
        const std::map<std::string, bool> allowed = unseen;
        auto create = make(c.level);
        ASSERT_TRUE(create);
        model.chordQueue.clear();
        // Forty measures of four chords give 160 draws for at most 14 voicings (level 7), so a
        // chord missing at the end is very unlikely to be chance.
        for (int m = 0; m < 40; ++m) {
            auto measure = create->CreateMeasureLevel();
            ASSERT_TRUE(measure);
            for (const Drawn& d : chords(*measure)) {
                const std::string key = d.label + " " + d.voicing;
                const auto it = allowed.find(key);
                ASSERT_NE(it, allowed.end()) << key;
                EXPECT_EQ(d.treble, it->second) << key;
                unseen.erase(key);
            }
        }
        for (const auto& [key, treble] : unseen)
            ADD_FAILURE() << "never drawn: " << key;
    }
}

TEST_F(MeasureCreateChordTest, EveryMeasureQueuesTheLabelsOfItsFourChordsInScoreOrder) {
    auto create = make(13);
    ASSERT_TRUE(create);
    const int length = measures.back()->GetMeasureLength();
    std::vector<std::string> expected;
    for (int m = 0; m < 5; ++m) {
        auto measure = create->CreateMeasureLevel();
        ASSERT_TRUE(measure);
        EXPECT_FALSE(measure->HasHead());
        EXPECT_FALSE(measure->HasBeat());
        EXPECT_EQ(measure->GetMeasureLength(), length);
        ASSERT_EQ(measure->GetMeasureSymbolList().size(), 4u);
        for (const auto& set : measure->GetMeasureSymbolList()) {
            EXPECT_EQ(set[0].size(), 1u);
            EXPECT_EQ(set[1].size(), 1u);
        }
        const auto drawn = chords(*measure);
        EXPECT_EQ(drawn.size(), 4u);
        // The queue holds only the first line of a label, so C/E with its inversion line is queued
        // as C/E. A root position label has no line break; find then returns npos and substr keeps
        // all of it.
        for (const Drawn& d : drawn)
            expected.push_back(d.label.substr(0, d.label.find('\n')));
        // Nothing takes labels out during the test, so the queue grows by four with each measure,
        // from 4 up to 20.
        EXPECT_EQ(model.chordQueue.size(), expected.size());
    }
    EXPECT_EQ(std::vector<std::string>(model.chordQueue.begin(), model.chordQueue.end()), expected);
}

TEST_F(MeasureCreateChordTest, TheLeadInIsFourBeatsOfRestsAndQueuesNothing) {
    auto create = make(1);
    ASSERT_TRUE(create);
    auto lead = create->CreateFirstMeasure();
    ASSERT_TRUE(lead);
    EXPECT_FALSE(lead->HasHead());
    EXPECT_FALSE(lead->HasBeat());
    ASSERT_EQ(lead->GetMeasureSymbolList().size(), 4u);
    for (const auto& set : lead->GetMeasureSymbolList()) {
        for (const SymbolList& staff : set) {
            ASSERT_EQ(staff.size(), 1u);
            EXPECT_TRUE(std::dynamic_pointer_cast<Rest>(staff[0]));
            EXPECT_FLOAT_EQ(staff[0]->GetDuration(), 1.0f);
        }
    }
    // Queue entries match the drawn chords one for one, so a label added for the lead-in would
    // shift all that follow.
    EXPECT_TRUE(model.chordQueue.empty());
}

TEST_F(MeasureCreateChordTest, ChordsAreDrawnOnCopiesAndLeaveTheTemplateAlone) {
    // Level 14 draws on the bass staff around C2, so writing straight into the template would
    // change its treble flag and its C4 E4 G4 octaves.
    auto create = make(14);
    ASSERT_TRUE(create);
    for (int m = 0; m < 3; ++m)
        ASSERT_TRUE(create->CreateMeasureLevel());
    const auto& cell = measures.front()->GetMeasureSymbolList()[1][0];
    auto root = std::dynamic_pointer_cast<Note>(cell.front());
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->IsTreble());
    EXPECT_EQ(root->GetStep() + root->GetOctave(), "C4");
    EXPECT_EQ(root->GetChordList()[0]->GetStep() + root->GetChordList()[0]->GetOctave(), "E4");
    EXPECT_EQ(root->GetChordList()[1]->GetStep() + root->GetChordList()[1]->GetOctave(), "G4");
    EXPECT_TRUE(root->RealSolFaName().empty());
}

TEST_F(MeasureCreateChordTest, ASeedDrawsTheSameChordsAgain) {
    const auto run = [&](std::uint32_t seed) {
        // Seeding before Create makes the construction and the draws start from the same random
        // state.
        RandomScript::Seed(seed);
        auto create = make(31);
        std::vector<std::string> out;
        for (int m = 0; m < 4 && create; ++m)
            if (auto measure = create->CreateMeasureLevel())
                for (const Drawn& d : chords(*measure))
                    out.push_back(d.label + " " + d.voicing);
        return out;
    };
    const auto first = run(3);
    // Four measures of four chords. This also rules out empty runs, which would compare equal
    // below.
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(run(3), first);
    // Level 31 has three roots with four voicings each, so sixteen equal draws from two seeds are
    // very unlikely.
    EXPECT_NE(run(4), first);
}

TEST_F(MeasureCreateChordTest, AChordCellThatCannotFillTheMeasureStopsAfterAThousandTries) {
    struct Case {
        float beats;
        std::size_t cells;
        std::size_t restsPerCell;
    };
    // Cells are added while they fit into four beats: at 1.5 beats two cells take 3, and a third
    // would reach 4.5 and is left out. The rests on the other staff number the chord's beats
    // rounded up, so 1.5 beats give 2. A chord of 5 beats never fits.
    const Case cases[] = {
        {1.0f, 4, 1}, {0.5f, 8, 1}, {2.0f, 2, 2}, {1.5f, 2, 2}, {3.0f, 1, 3}, {5.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chord of " + std::to_string(c.beats) + " beats");
        const MeasureList from = TemplateWithChordOf(c.beats);
        auto create = make(1, from);
        ASSERT_TRUE(create);
        model.chordQueue.clear();
        // This direct call must queue no labels: the queue is checked further down for exactly
        // c.cells entries and would hold more if both calls added theirs.
        EXPECT_EQ(create->createSymbolListList(4).size(), c.cells);
        auto measure = create->CreateMeasureLevel();
        // With no cell at all the result is null rather than an empty measure, and the checks
        // below would dereference it.
        if (c.cells == 0) {
            EXPECT_FALSE(measure);
            EXPECT_TRUE(model.chordQueue.empty());
            continue;
        }
        ASSERT_TRUE(measure);
        ASSERT_EQ(measure->GetMeasureSymbolList().size(), c.cells);
        for (const auto& set : measure->GetMeasureSymbolList())
            EXPECT_EQ(set[1].size(), c.restsPerCell);
        EXPECT_EQ(chords(*measure).size(), c.cells);
        EXPECT_EQ(model.chordQueue.size(), c.cells);
    }
}

TEST_F(MeasureCreateChordTest, ATemplateWithoutARestCellAndAChordCellBuildsNoGenerator) {
    const auto withSets = [](std::vector<std::pair<SymbolList, SymbolList>> pairs) {
        MeasureSymbolList sets;
        for (auto& [treble, bass] : pairs)
            sets.push_back({std::move(treble), std::move(bass)});
        return MeasureList{std::make_shared<Measure>(std::move(sets))};
    };
    auto twoNoteChord = MakeNote("C", "4", 1);
    twoNoteChord->GetChordList() = {MakeNote("E", "4", 1)};
    // A chord of zero beats would never bring a measure closer to its four beats.
    auto silentChord = MakeNote("C", "4", 0);
    silentChord->GetChordList() = {MakeNote("E", "4", 0), MakeNote("G", "4", 0)};
    const SymbolList rest{MakeRest(1)};
    const SymbolList chord = TemplateWithChordOf(1)[0]->GetMeasureSymbolList()[1][0];
    const SymbolList bareNote{MakeNote("C", "4", 1)};
    const SymbolList twoNotes{twoNoteChord};
    const SymbolList silent{silentChord};
    struct Case {
        const char* what;
        MeasureList measures;
    };
    // Each row breaks one requirement: a first set that gives rests, then a second set whose
    // treble list opens with a note that has two chord notes and a duration above zero.
    const std::vector<Case> cases{
        {"no measure", {}},
        {"no measure object", {nullptr}},
        {"one set", withSets({{rest, rest}})},
        {"no rest cell", withSets({{chord, rest}, {chord, rest}})},
        {"empty chord cell", withSets({{rest, rest}, {SymbolList{}, rest}})},
        {"chord cell opening with a rest", withSets({{rest, rest}, {rest, rest}})},
        {"a note without chord notes", withSets({{rest, rest}, {bareNote, rest}})},
        {"a chord of two notes", withSets({{rest, rest}, {twoNotes, rest}})},
        {"a chord that takes no time", withSets({{rest, rest}, {silent, rest}})},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(make(1, c.measures)) << c.what;
    // The same level succeeds with a complete template, so the nulls above come from the templates
    // and not from the level.
    EXPECT_TRUE(make(1, TemplateWithChordOf(1)));
}

TEST_F(MeasureCreateChordTest, NotesAreNamedByTheKeySignatureWithoutTouchingTheirLabel) {
    struct Case {
        const char* modeAndKey;
        const char* step;
        const char* name;
        // Whether the call also writes the returned name into the note.
        bool stored;
    };
    // With the key of G, F is named F#4; with the key of F, B is lowered and spelled A#4. An
    // unknown key letter or an empty string leaves the plain name.
    const Case cases[] = {
        {"01|C|0|0", "F", "F4", true}, {"01|G|4|1", "F", "F#4", false},
        {"01|G|4|1", "C", "C4", true}, {"01|F|3|-1", "B", "A#4", true},
        {"01|H|0|0", "F", "F4", true}, {"", "B", "B4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.modeAndKey) + " " + c.step);
        auto create = make(1, measures, c.modeAndKey);
        ASSERT_TRUE(create);
        Note note(c.step, "4");
        note.RealSolFaName("C/E");
        // This marker survives a call that stores nothing, which tells a name that was only
        // returned from one that was also stored.
        note.StepOctaveAccidentalValue("old");
        EXPECT_EQ(create->getStepOctaveAccidentalValue(note), c.name);
        EXPECT_EQ(note.StepOctaveAccidentalValue(), c.stored ? c.name : "old");
        EXPECT_EQ(note.RealSolFaName(), "C/E");
    }
}

}  // namespace

/*
 * Generates measures from a stored key and a level and checks the notes in them. The fixture reads
 * a score template once per test and turns it into a list of measures, from which
 * MeasureCreateStave is built; each call of CreateMeasureLevel then yields one new measure. The
 * level's weights and the random script are shared state, so they are reset and seeded before
 * anything is drawn. Most checks flatten a measure into its notes, together with the staff list
 * each one came from.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Stave/MeasureCreateStave.h"
#include "Stave/ScoreGeneratorStave.h"
#include "Stave/StaveModel.h"
#include "foundation/Util/RandomScript.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "tests/stave/StaveTemplate.h"

namespace {

// Keeps the list beside the note, so that a test can compare it with what the note itself says in
// IsTreble.
struct Placed {
    std::shared_ptr<Note> note;
    bool onTreble;  // the list it stands in
};

class MeasureCreateStaveTest : public ::testing::Test {
  protected:
    MeasureCreateStaveTest() {
        CommonParams::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        StaveModel::ResetForTests();
        // A fixed seed makes the drawn notes the same in each run, which the tests that wait for a
        // certain note or value rely on.
        RandomScript::Seed(11);
        auto score = ReadStaveTemplate();
        // A constructor cannot use the ASSERT macros, so a failed read is reported with EXPECT.
        EXPECT_TRUE(score->Succeeded());
        ScoreGeneratorStave generator(score->GetBeat()->GetBeats(),
                                      score->GetBeat()->GetBeatType());
        measures = generator.Generate(score->GetMeasureList());
    }
    ~MeasureCreateStaveTest() override { StaveModel::ResetForTests(); }

    // As the controller does before each generator.
    std::unique_ptr<MeasureCreateStave> make(const std::string& modeAndKey, int level) {
        // The weights live in the shared model, so those of an earlier generator would otherwise
        // mix with the new level's.
        StaveModel::Instance().RestDurationWeight();
        StaveModel::Instance().RestFreeStepWeight();
        return MeasureCreateStave::Create(measures, modeAndKey, level);
    }

    // Index 0 of a set is the treble list and index 1 the bass list. Rests fail the cast and are
    // left out.
    static std::vector<Placed> notes(const Measure& measure) {
        std::vector<Placed> out;
        for (const auto& set : measure.GetMeasureSymbolList())
            for (int staff = 0; staff < 2; ++staff)
                for (const auto& symbol : set[staff])
                    if (auto note = std::dynamic_pointer_cast<Note>(symbol))
                        out.push_back({note, staff == 0});
        return out;
    }

    MeasureList measures;
};

TEST_F(MeasureCreateStaveTest, LevelOneInCGivesQuarterNotesOnTheTrebleStaff) {
    auto create = make("01|C|0|0", 1);
    ASSERT_TRUE(create);
    for (int m = 0; m < 10; ++m) {
        auto measure = create->CreateMeasureLevel();
        ASSERT_TRUE(measure);
        EXPECT_EQ(measure->GetMeasureLength(), 800);
        EXPECT_EQ(measure->GetIsStartEnd(), 2);
        EXPECT_FALSE(measure->HasHead());
        const auto& sets = measure->GetMeasureSymbolList();
        // With quarter notes only, a measure of four beats has four sets, and the bass list of
        // each is filled with a rest.
        ASSERT_EQ(sets.size(), 4u);
        for (const auto& set : sets) {
            ASSERT_EQ(set[0].size(), 1u);
            ASSERT_EQ(set[1].size(), 1u);
            EXPECT_TRUE(std::dynamic_pointer_cast<Rest>(set[1][0]));
        }
        for (const Placed& p : notes(*measure)) {
            EXPECT_TRUE(p.onTreble);
            EXPECT_TRUE(p.note->IsTreble());
            EXPECT_FLOAT_EQ(p.note->GetDuration(), 1.0f);
            EXPECT_FALSE(p.note->IsSlur());
            const std::string name = p.note->StepOctaveAccidentalValue();
            // C major has no accidentals, so the full name is just step and octave, such as C4.
            EXPECT_EQ(name, p.note->GetStep() + p.note->GetOctave());
            if (p.note->IsHeadNote()) {
                EXPECT_TRUE(name == "C4" || name == "C5") << name;
            }
            EXPECT_EQ(p.note->IsUpOrDown(), p.note->GetShift() < 0);
        }
    }
}

TEST_F(MeasureCreateStaveTest, LevelTwoInGIsOnTheBassStaffWithFSharp) {
    // The third field is the distance of the key from C in white keys and the fourth its number of
    // sharps: G lies 4 above C and has 1 sharp.
    auto create = make("01|G|4|1", 2);
    ASSERT_TRUE(create);
    // Without this flag the checks on F would pass unnoticed if no F were drawn in the 20
    // measures.
    bool sawF = false;
    for (int m = 0; m < 20; ++m) {
        auto measure = create->CreateMeasureLevel();
        ASSERT_TRUE(measure);
        for (const Placed& p : notes(*measure)) {
            EXPECT_FALSE(p.onTreble);
            if (p.note->IsHeadNote()) {
                EXPECT_EQ(p.note->GetStep(), "G");
            }
            if (p.note->GetStep() == "F") {
                sawF = true;
                EXPECT_EQ(p.note->StepOctaveAccidentalValue(), "F#" + p.note->GetOctave());
                // The syllable follows the written step, not the degree in the key: F sharp is the
                // seventh degree of G major, yet it is named fa with the sign for sharp in front.
                EXPECT_EQ(p.note->RealSolFaName(), "升fa");
            }
        }
    }
    EXPECT_TRUE(sawF);
}

TEST_F(MeasureCreateStaveTest, FromLevelThreeTheRegisterFollowsTheWalksStarted) {
    auto create = make("01|C|0|0", 3);
    ASSERT_TRUE(create);
    for (int m = 0; m < 20; ++m) {
        // Read before the measure is made, because the measure can start walks itself and change
        // the parity. The register of its head notes depends on the count at its beginning.
        const int walksBefore = create->Walk().ChangeRangeCount();
        auto measure = create->CreateMeasureLevel();
        ASSERT_TRUE(measure);
        for (const Placed& p : notes(*measure)) {
            if (!p.note->IsHeadNote())
                continue;
            const std::string octave = p.note->GetOctave();
            if (walksBefore % 2 == 0) {
                EXPECT_TRUE(octave == "4" || octave == "5") << "measure " << m;
            } else {
                EXPECT_TRUE(octave == "2" || octave == "3") << "measure " << m;
            }
        }
    }
}

TEST_F(MeasureCreateStaveTest, LevelSixMixesTheNoteValuesAndFillsEveryMeasure) {
    auto create = make("01|D|1|2", 6);
    ASSERT_TRUE(create);
    std::set<float> values;
    for (int m = 0; m < 30; ++m) {
        auto measure = create->CreateMeasureLevel();
        ASSERT_TRUE(measure);
        // Rests are summed as well, since both staves have to add up to four quarters whatever was
        // drawn.
        float treble = 0;
        float bass = 0;
        for (const auto& set : measure->GetMeasureSymbolList()) {
            for (const auto& s : set[0])
                treble += s->GetDuration();
            for (const auto& s : set[1])
                bass += s->GetDuration();
        }
        EXPECT_FLOAT_EQ(treble, 4.0f);
        EXPECT_FLOAT_EQ(bass, 4.0f);
        for (const Placed& p : notes(*measure)) {
            values.insert(p.note->GetDuration());
            // Two sharps: every F and C is raised on either staff.
            if (p.note->GetStep() == "F" || p.note->GetStep() == "C") {
                EXPECT_EQ(p.note->StepOctaveAccidentalValue(),
                          p.note->GetStep() + "#" + p.note->GetOctave());
            }
        }
    }
    // Comparing floats exactly works because 0.5, 1 and 2 have exact binary forms. The set must
    // hold all three values and no other.
    EXPECT_EQ(values, (std::set<float>{0.5f, 1.0f, 2.0f}));
}

TEST_F(MeasureCreateStaveTest, AStoredKeyOutOfRangeFallsBackToC) {
    // The bad keys include a distance of 9, a letter that names no key, a missing fourth field, a
    // field that is not a number and a count of 8 sharps.
    for (const char* bad : {"01|C|9|0", "01|H|0|0", "01|G|4", "", "01|G|x|1", "01|G|4|8"}) {
        SCOPED_TRACE(bad);
        auto create = make(bad, 1);
        ASSERT_TRUE(create);
        auto measure = create->CreateMeasureLevel();
        ASSERT_TRUE(measure);
        for (const Placed& p : notes(*measure)) {
            // A letter and an octave digit make two characters; an accidental would make it three.
            EXPECT_EQ(p.note->StepOctaveAccidentalValue().size(), 2u);
            if (p.note->IsHeadNote()) {
                EXPECT_EQ(p.note->GetStep(), "C");
            }
        }
    }
}

TEST_F(MeasureCreateStaveTest, ATemplateWithoutTheGroupsBuildsNoGenerator) {
    EXPECT_FALSE(make("01|C|0|0", 1).get() == nullptr);
    StaveModel::Instance().RestDurationWeight();
    // The first measure alone does not hold the groups the generator needs, so Create returns
    // null, while the full list above gave a generator.
    EXPECT_FALSE(MeasureCreateStave::Create({measures[0]}, "01|C|0|0", 1));
    // A level outside 1 to 6 leaves nothing to draw: no measure instead of a bad one.
    auto outside = make("01|C|0|0", 7);
    ASSERT_TRUE(outside);
    // Create accepts level 7; it is the request for a measure that comes back empty.
    EXPECT_FALSE(outside->CreateMeasureLevel());
}

}  // namespace

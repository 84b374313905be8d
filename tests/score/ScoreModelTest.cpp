/*
 * Pins the rules of the score's building blocks without reading any XML: how notes and rests get
 * their lengths, written values and pitch rates, what a clone shares with its source, and how a
 * beamed group settles its stems. Symbols are built by hand, partly with MakeNote from the
 * ScoreTest base, whose set-up also resets the singletons. The stem test then sets its own drawing
 * unit, since its expected ends are counted in that unit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScoreTestSupport.h"
#include "foundation/Util/NumberText.h"
#include "score/DrawSymbol/Measure.h"
#include "score/DrawSymbol/Slur.h"

namespace {

class ScoreModelTest : public ScoreTest {};

// The length is duration over divisions, and the divisions come first in the call: 4 and 6 give 6
// / 4 = 1.5. Divisions may themselves be a fraction.
TEST_F(ScoreModelTest, DurationFromDivisionsIsRoundedToThreeDecimals) {
    struct Case {
        const char* divisions;
        const char* duration;
        float expected;
    };
    const Case cases[] = {{"2", "1", 0.5f}, {"3", "1", 0.333f}, {"3", "2", 0.667f},
                          {"1", "4", 4.0f}, {"4", "6", 1.5f},   {"1.5", "3", 2.0f}};
    for (const auto& c : cases) {
        Rest rest;
        ASSERT_TRUE(rest.SetDuration(c.divisions, c.duration)) << c.divisions << " " << c.duration;
        EXPECT_FLOAT_EQ(rest.GetDuration(), c.expected) << c.divisions << " " << c.duration;
    }
}

// Exact lengths skip the decimal rounding; every length must still come out as rounded.
TEST_F(ScoreModelTest, DurationKeepsTheDecimalRoundingOfEveryLength) {
    // These seeds lie outside the grid below: negative values, one that rounds to zero, and one so
    // large that scaling it by 1000 would overflow a float. -0.0625 is a tie at the third decimal
    // and goes away from zero, to -0.063.
    std::vector<float> lengths = {-0.0f, -2.5f, -0.0625f, 1e-7f, 3e38f};
    for (const int divisions : {1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 24, 32, 48, 96}) {
        for (int duration = 0; duration <= 64 * divisions; ++duration) {
            lengths.push_back(static_cast<float>(duration) / static_cast<float>(divisions));
        }
    }
    for (const float length : lengths) {
        Rest rest;
        rest.SetDuration(length);
        // Compared exactly rather than with a float tolerance, because a shortcut for exact
        // lengths must give the very same value as the rounding.
        EXPECT_EQ(rest.GetDuration(), NumberText::RoundHalfAwayFromZero(length, 3)) << length;
    }
}

// The length set beforehand must survive the refusal, so both texts have to be checked before
// anything is stored. Zero divisions would otherwise divide by zero.
TEST_F(ScoreModelTest, DurationFromBadTextsIsRefusedAndLeavesTheSymbolAlone) {
    const char* bad[][2] = {{"0", "1"},  {"-1", "1"},  {"x", "1"}, {"1", ""},
                            {"1", "-1"}, {"1", "inf"}, {"", "1"}};
    for (const auto& texts : bad) {
        Rest rest;
        rest.SetDuration(0.5f);
        EXPECT_FALSE(rest.SetDuration(texts[0], texts[1])) << texts[0] << " " << texts[1];
        EXPECT_FLOAT_EQ(rest.GetDuration(), 0.5f);
    }
}

// The last note of a tuplet gets the span minus the lengths of the notes before it. Rounded thirds
// do not add up: 3 * 0.333 is 0.999, so the closing note takes 1 - 0.666 = 0.334 and the group
// fills its beat.
TEST_F(ScoreModelTest, ClosingTupletNoteFillsTheGroupToItsSpan) {
    struct Case {
        float earlier;
        int count;
        float span;
        float expected;
    };
    const Case cases[] = {
        {0.333f, 2, 1.0f, 0.334f},  // eighth triplet
        {0.167f, 2, 0.5f, 0.166f},  // sixteenth triplet
        {0.667f, 2, 2.0f, 0.666f},  // quarter triplet: a half note's span
        {0.2f, 4, 1.0f, 0.2f},      // sixteenth quintuplet
        {0.333f, 5, 2.0f, 0.335f},  // six eighths in the time of four
    };
    for (const auto& c : cases) {
        Symbol::NoteList group;
        for (int i = 0; i < c.count; ++i) {
            group.push_back(MakeNote("C", "4", c.earlier));
        }
        Note closing("C", "4");
        closing.SetDuration(group, c.span);
        EXPECT_FLOAT_EQ(closing.GetDuration(), c.expected) << c.earlier << " x " << c.count;
    }
}

TEST_F(ScoreModelTest, TypeWordsMapToWrittenValuesAndUnknownWordsChangeNothing) {
    const std::pair<const char*, int> words[] = {{"whole", 1},  {"half", 2},  {"quarter", 4},
                                                 {"eighth", 8}, {"16th", 16}, {"32nd", 32}};
    for (const auto& [word, value] : words) {
        Note note;
        note.SetType(word);
        EXPECT_EQ(note.GetType(), value) << word;
    }
    // Both starting points are covered: an unknown word leaves a new rest at 0 and leaves an
    // already set half at 2.
    Rest rest;
    rest.SetType("64th");
    EXPECT_EQ(rest.GetType(), 0);
    rest.SetType("half");
    rest.SetType("breve");
    EXPECT_EQ(rest.GetType(), 2);
}

// Each step has a base rate that is doubled octave - 1 times: C is 33, so C4 is 33 << 3 = 264.
// Octaves 1 and 8 return the base itself, and a rest returns 1.
TEST_F(ScoreModelTest, RateIgnoresTheAccidentalAndShiftsOnlyOctavesTwoToSeven) {
    Note a4("A", "4");
    a4.SetAccidental("sharp");
    EXPECT_EQ(a4.GetRate(), 440);
    EXPECT_EQ(Note("C", "4").GetRate(), 264);
    EXPECT_EQ(Note("C", "1").GetRate(), 33);
    EXPECT_EQ(Note("C", "8").GetRate(), 33);
    EXPECT_EQ(Note("B", "7").GetRate(), 62 << 6);
    EXPECT_EQ(Rest().GetRate(), 1);
}

TEST_F(ScoreModelTest, CloneSharesListsAndReferencesButNotValues) {
    auto source = MakeNote("C", "4");
    auto previous = MakeNote("B", "3");
    source->SetPreviousNote(previous);
    source->TieList().push_back("start");
    auto copy = std::dynamic_pointer_cast<Note>(source->Clone());
    ASSERT_TRUE(copy);

    // Changes made through the copy show up in the source, as both hold the same chord and tie
    // lists. Code that wants separate lists has to replace them after cloning.
    copy->GetChordList().push_back(MakeNote("E", "4"));
    copy->TieList().push_back("stop");
    EXPECT_EQ(source->GetChordList().size(), 1u);
    EXPECT_EQ(source->TieList().size(), 2u);
    EXPECT_EQ(copy->GetPreviousNote(), previous);

    copy->SetStep("D");
    copy->SetShift(13);
    EXPECT_EQ(source->GetStep(), "C");
    EXPECT_EQ(source->GetShift(), 0);
}

// A start alone does not count as a stop tie. The name without octave loses just its digit and
// keeps the accidental mark, even where the step is missing.
TEST_F(ScoreModelTest, StopTieAndNameWithoutOctave) {
    Note note("C", "4");
    EXPECT_FALSE(note.IsStopTied());
    note.TieList().push_back("start");
    EXPECT_FALSE(note.IsStopTied());
    note.TieList().push_back("stop");
    EXPECT_TRUE(note.IsStopTied());

    const std::pair<const char*, const char*> names[] = {
        {"C#4", "C#"}, {"D$4", "D$"}, {"C4", "C"}, {"", ""}, {"#4", "#"}};
    for (const auto& [name, expected] : names) {
        note.StepOctaveAccidentalValue(name);
        EXPECT_EQ(note.StepAccidentalValueNotOctave(), expected) << name;
    }
}

TEST_F(ScoreModelTest, MeasureHandsOutBothHeads) {
    Measure measure;
    auto high = std::make_shared<Head>("0", "G", "2");
    measure.SetHead(high, nullptr);
    const auto heads = measure.GetHead();
    EXPECT_EQ(heads[0], high);
    // A null head keeps its place, so index 1 still stands for the second head.
    EXPECT_EQ(heads[1], nullptr);
}

TEST_F(ScoreModelTest, BeamGroupStemsFollowItsFirstNote) {
    ParamsGetter::Instance().SetUnit(26);
    Slur up;
    // All three notes are C4 and differ only in their shifts. The first lies below the middle
    // line, so the stems go up, and the highest head, at -13, sets the common end: with the centre
    // at 130 and a stem of 91 that is 208.
    for (int shift : {-78, -65, -13}) {
        auto note = MakeNote("C", "4");
        note->SetShift(shift);
        up.GetList().push_back(note);
    }
    up.Operate();
    for (const auto& note : up.GetList()) {
        EXPECT_TRUE(note->IsUpOrDown());
        EXPECT_EQ(note->GetEnd(), -13 + 130 + 91);
    }

    // On the middle line the stems go down, even when every later note lies below it.
    Slur down;
    for (int shift : {0, -26, -39}) {
        auto note = MakeNote("B", "4");
        note->SetShift(shift);
        down.GetList().push_back(note);
    }
    // Chord members count towards the lowest head: this one, at -91, moves the common end to -52,
    // where the main notes alone, down to -39, would give 0.
    auto member = MakeNote("G", "3");
    member->SetShift(-91);
    down.GetList()[1]->SetHasChord(true);
    down.GetList()[1]->GetChordList().push_back(member);
    down.Operate();
    for (const auto& note : down.GetList()) {
        EXPECT_FALSE(note->IsUpOrDown());
        EXPECT_EQ(note->GetEnd(), -91 + 130 - 91);
    }
}

}  // namespace

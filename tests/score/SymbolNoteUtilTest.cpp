/*
 * Checks the note helper on its own, with hand-built notes and MusicXML words instead of a parsed
 * score. The cases cover spelling a pitch, placing it on a staff, joining beamed notes, and
 * pairing two staves into sets. Helper and ParamsGetter are both reached through Instance(), so
 * the tests share their state, and the tests that expect a scaled number set the unit first.
 * Pairing is checked under two rules, because they split the same lists differently.
 */
#include "score/DrawSymbol/SymbolNoteUtil.h"

#include <gtest/gtest.h>

#include "ScoreTestSupport.h"

namespace {

class SymbolNoteUtilTest : public ScoreTest {
  protected:
    SymbolNoteUtil& util() { return SymbolNoteUtil::Instance(); }
};

// The octave changes together with the letter: B3 sharp becomes C4 and C4 flat becomes B3. E sharp
// and F flat land on plain letters, F4 and E4, while the other flats take the sharp of the letter
// below, so D4 flat gives C#4.
TEST_F(SymbolNoteUtilTest, SharpPitchNamesRespellFlatsAsSharps) {
    struct Case {
        const char* step;
        const char* octave;
        const char* accidental;
        const char* expected;
    };
    const Case cases[] = {
        {"B", "3", "sharp", "C4"}, {"C", "4", "flat", "B3"},   {"E", "4", "sharp", "F4"},
        {"A", "4", "flat", "G#4"}, {"G", "5", "", "G5"},       {"D", "5", "natural", ""},
        {"F", "4", "flat", "E4"},  {"C", "4", "sharp", "C#4"}, {"D", "4", "flat", "C#4"},
        {"B", "4", "flat", "A#4"}, {"C", "x", "", ""},         {"C", "4", "double-sharp", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util().ConvertStepOctaveAccidentalValue(c.step, c.octave, c.accidental),
                  c.expected)
            << c.step << c.octave << " " << c.accidental;
    }
}

// In these names $ marks a flat and * closes a name. The written spelling comes first, so C4 sharp
// gives C#4*D$4* and D4 flat gives the same two names in reverse. A twin may lie in the next
// octave, as C5 does for B4 sharp.
TEST_F(SymbolNoteUtilTest, BubbleNamesGiveTheOwnSpellingThenItsTwin) {
    struct Case {
        const char* step;
        const char* octave;
        const char* accidental;
        const char* expected;
    };
    const Case cases[] = {
        {"C", "4", "sharp", "C#4*D$4*"}, {"D", "4", "flat", "D$4*C#4*"},
        {"C", "4", "", "C4*"},           {"B", "4", "sharp", "B#4*C5*"},
        {"E", "4", "sharp", "E#4*F4*"},  {"F", "4", "flat", "F$4*E4*"},
        {"C", "4", "flat", "C$4*B3*"},   {"A", "4", "flat", "A$4*G#4*"},
        {"C", "4", "natural", ""},
    };
    for (const auto& c : cases) {
        Note note(c.step, c.octave);
        note.SetAccidental(c.accidental);
        EXPECT_EQ(util().GetNoteObjectName(note), c.expected)
            << c.step << c.octave << " " << c.accidental;
    }
}

// Sharps take their letters from the front of FCGDAEB, so 2 gives FC and 9 is cut off at the seven
// letters there are. Flats are passed as negative numbers and use the reversed order, so -3 gives
// BEA.
TEST_F(SymbolNoteUtilTest, KeySignatureLetters) {
    EXPECT_EQ(util().GetUpOctavesValue(0), "");
    EXPECT_EQ(util().GetUpOctavesValue(-3), "");
    EXPECT_EQ(util().GetUpOctavesValue(2), "FC");
    EXPECT_EQ(util().GetUpOctavesValue(7), "FCGDAEB");
    EXPECT_EQ(util().GetUpOctavesValue(9), "FCGDAEB");
    EXPECT_EQ(util().GetDownOctavesValue(0), "");
    EXPECT_EQ(util().GetDownOctavesValue(2), "");
    EXPECT_EQ(util().GetDownOctavesValue(-3), "BEA");
    EXPECT_EQ(util().GetDownOctavesValue(-8), "BEADGCF");
}

// A position is 7 * octave + letter index - 6, counting C as 0: C4 is 28 + 0 - 6 = 22 and D3 is 21
// + 1 - 6 = 16. An unknown letter counts as C, but an octave that is not a number gives no
// position.
TEST_F(SymbolNoteUtilTest, StaffPositionsCountDiatonicStepsFromTheMiddleLine) {
    EXPECT_EQ(util().GetDigitizedPitch("C", "4"), 22);
    EXPECT_EQ(util().GetDigitizedPitch("B", "4"), 28);
    EXPECT_EQ(util().GetDigitizedPitch("D", "3"), 16);
    EXPECT_EQ(util().GetDigitizedPitch("X", "4"), 22);
    EXPECT_EQ(util().GetDigitizedPitch("C", "four"), std::nullopt);

    // One diatonic step is half a unit, here 13. C4 lies six steps below the middle line B4 and
    // gets -78; E3 lies one step above D3 and gets 13.
    ParamsGetter::Instance().SetUnit(26);
    Note c4("C", "4");
    ASSERT_TRUE(util().SetShift(c4, "B", "4"));
    EXPECT_EQ(c4.GetShift(), -78);
    Note e3("E", "3");
    ASSERT_TRUE(util().SetShift(e3, "D", "3"));
    EXPECT_EQ(e3.GetShift(), 13);
    Note bad("C", "");
    EXPECT_FALSE(util().SetShift(bad, "B", "4"));
}

// SetBeam takes one note per call, so the shared helper has to remember the open group of each
// staff between calls.
TEST_F(SymbolNoteUtilTest, BeamGroupsArePerStaffAndLinkedBothWays) {
    ParamsGetter::Instance().SetUnit(26);
    auto first = MakeNote("C", "3", 0.5f, false);
    auto second = MakeNote("E", "3", 0.5f, false);
    // The shifts come before the beams because the common stem end is computed from them.
    first->SetShift(-13);
    second->SetShift(13);
    first->SetBeam("begin");
    second->SetBeam("end");
    // A bass group ends while the treble staff never had one.
    util().SetBeam(first);
    util().SetBeam(second);
    EXPECT_EQ(first->GetNextNote(), second);
    EXPECT_EQ(second->GetPreviousNote(), first);
    EXPECT_TRUE(first->IsNext());
    EXPECT_TRUE(second->IsLast());
    EXPECT_TRUE(first->IsUpOrDown());
    // The end starts from the highest shift of the group, 13, and adds 5 and 3.5 units of 26,
    // which gives 234 for both notes.
    EXPECT_EQ(first->GetEnd(), 13 + 130 + 91);
    EXPECT_EQ(second->GetEnd(), first->GetEnd());

    // A treble "continue" without a treble group is left alone.
    auto stray = MakeNote("G", "4", 0.5f, true);
    stray->SetBeam("continue");
    util().SetBeam(stray);
    EXPECT_FALSE(stray->IsSlur());
    EXPECT_EQ(stray->GetPreviousNote(), nullptr);
}

TEST_F(SymbolNoteUtilTest, RhythmPairingClosesWhenEitherStaffEnds) {
    const SymbolList treble{MakeNote("C", "5"), MakeNote("C", "5"), MakeNote("C", "5"),
                            MakeNote("C", "5")};
    const SymbolList bass{MakeNote("C", "3", 2, false)};
    // The first set takes one treble note and the half note. That uses up the bass, so the set
    // closes at once and the other three treble notes get a set each.
    const auto rhythm = util().ArrangeMeasure(treble, bass);
    ASSERT_EQ(rhythm.size(), 4u);
    EXPECT_EQ(rhythm[0][0].size(), 1u);
    EXPECT_EQ(rhythm[0][1].size(), 1u);

    // The reader lets the shorter staff grow to meet the other.
    const auto reader =
        SymbolNoteUtil::PairStaves(treble, bass, SymbolNoteUtil::PairingRule::GrowShorterStaff);
    // Under the other rule the treble adds a second quarter to reach the length of the half note,
    // which leaves two quarters for two more sets.
    ASSERT_EQ(reader.sets.size(), 3u);
    EXPECT_EQ(reader.sets[0][0].size(), 2u);
    EXPECT_EQ(reader.count, 4);

    const auto onlyTreble = util().ArrangeMeasure(treble, {});
    ASSERT_EQ(onlyTreble.size(), 4u);
    for (const auto& set : onlyTreble) {
        EXPECT_EQ(set[0].size(), 1u);
        EXPECT_TRUE(set[1].empty());
    }
}

TEST_F(SymbolNoteUtilTest, FloatSumsOfRoundedThirdsMeetTheirWholeBeat) {
    // 1 + 0.333 + 0.333 + 0.334 against a half note, then a quarter against a quarter.
    const SymbolList treble{MakeNote("C", "5", 1), MakeNote("D", "5", 0.333f),
                            MakeNote("E", "5", 0.333f), MakeNote("F", "5", 0.334f),
                            MakeNote("G", "5", 1)};
    const SymbolList bass{MakeNote("C", "3", 2, false), MakeNote("C", "3", 1, false)};
    // Both rules must agree here, since neither staff has run out of notes when the first set
    // reaches two beats.
    for (auto rule : {SymbolNoteUtil::PairingRule::GrowShorterStaff,
                      SymbolNoteUtil::PairingRule::StopWhenEitherEnds}) {
        const auto pairing = SymbolNoteUtil::PairStaves(treble, bass, rule);
        ASSERT_EQ(pairing.sets.size(), 2u);
        EXPECT_EQ(pairing.sets[0][0].size(), 4u);
        EXPECT_EQ(pairing.sets[0][1].size(), 1u);
        EXPECT_EQ(pairing.sets[1][0].size(), 1u);
        EXPECT_EQ(pairing.sets[1][1].size(), 1u);
    }
    // The tolerance lies between 0.001 and 0.002 of a quarter note, which absorbs the rounding of
    // one triplet.
    EXPECT_TRUE(SymbolNoteUtil::IsSameTime(1.999f, 2.0f));
    EXPECT_FALSE(SymbolNoteUtil::IsSameTime(1.998f, 2.0f));
}

}  // namespace

/*
 * Feeds MusicXML text to the reader and checks the score that comes out, or the message that
 * replaces it. Most tests build the text with the X helpers, read it through ReadOk and walk the
 * result as measure, set, staff and position, where staff 0 is treble and 1 is bass. Durations are
 * in quarter notes: the number in the text divided by the divisions in force. Unreadable texts sit
 * in one table that a single test runs through Read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "ScoreTestSupport.h"
#include "score/DrawSymbol/XmlParser.h"

namespace {

using X = MusicXml;

// Shared helpers for the reader tests. References taken from a score lead into the facade that the
// returned pointer owns, so the tests keep that pointer in a local variable while they use them.
class XmlParserTest : public ScoreTest {
  protected:
    // The cast gives null for a symbol that is not a Note, such as a rest. Tests that use the
    // result directly depend on a note standing at that position.
    static std::shared_ptr<Note> AsNote(const std::shared_ptr<Symbol>& symbol) {
        return std::dynamic_pointer_cast<Note>(symbol);
    }

    // Reads a text that must succeed.
    static std::unique_ptr<XmlFacade> ReadOk(std::string text) {
        auto facade = Read(std::move(text));
        // This has to be EXPECT, because ASSERT returns without a value and cannot be used in a
        // function that returns one. After a failed read the calling test goes on, so it should
        // check list sizes with ASSERT before it indexes.
        EXPECT_TRUE(facade->Succeeded()) << facade->GetErrorMessage();
        return facade;
    }
};

// Both staves change on every beat, so each beat closes a set of one treble and one bass symbol.
TEST_F(XmlParserTest, TwoStavesOfQuartersGiveOneSetPerBeat) {
    auto score = ReadOk(X::Score(X::FourQuarters()));
    ASSERT_EQ(score->GetMeasureList().size(), 1u);
    const Measure& measure = *score->GetMeasureList()[0];
    ASSERT_EQ(measure.GetMeasureSymbolList().size(), 4u);
    for (const auto& set : measure.GetMeasureSymbolList()) {
        ASSERT_EQ(set[0].size(), 1u);
        ASSERT_EQ(set[1].size(), 1u);
        EXPECT_TRUE(set[0][0]->IsTreble());
        EXPECT_FALSE(set[1][0]->IsTreble());
        EXPECT_FLOAT_EQ(set[0][0]->GetDuration(), 1.0f);
    }
    EXPECT_EQ(measure.GetMaxCount(), 4);
    EXPECT_TRUE(measure.HasHead());
    EXPECT_TRUE(measure.HasBeat());
    // The head holds one clef per staff, treble at 0 and bass at 1.
    EXPECT_EQ(measure.GetHead()[0]->GetSign(), "G");
    EXPECT_EQ(measure.GetHead()[1]->GetLine(), "4");
    EXPECT_EQ(measure.GetHead()[0]->GetFifths(), "0");
    ASSERT_TRUE(score->GetBeat());
    EXPECT_EQ(score->GetBeat()->GetBeats(), "4");
    // This compares the pointers: the first measure and the score share one beat object.
    EXPECT_EQ(measure.GetBeat(), score->GetBeat());
    EXPECT_EQ(score->GetWorkTitle(), "");
    EXPECT_EQ(score->GetCreator(), "");
}

// The clock is not reset at a bar line. A quarter lasts 100 / 12 time units, so the second measure
// starts after four quarters, at about 33.3, and ends after eight, at about 66.7.
TEST_F(XmlParserTest, StaffTimesRunOverTheWholeScore) {
    auto score = ReadOk(X::Score(X::FourQuarters() + X::FourQuarters()));
    const auto& second = score->GetMeasureList()[1]->GetMeasureSymbolList();
    EXPECT_FLOAT_EQ(second[0][0][0]->GetStartTime(), 4.0f * 100 / 12);
    EXPECT_FLOAT_EQ(second[3][1][0]->GetStopTime(), 8.0f * 100 / 12);
}

// A set closes only where both staves reach the same time. The treble stands at 2, 3 and 4
// quarters after its notes and the bass note ends at 4, so the three treble notes share one set
// with it.
TEST_F(XmlParserTest, LongerStaffSymbolsGatherShorterOnesIntoOneSet) {
    const std::string treble = X::Note("C5", "2", "half", "1") +
                               X::Note("D5", "1", "quarter", "1") +
                               X::Note("E5", "1", "quarter", "1");
    // The bass note simply follows the treble notes in the text; its staff number sends it to the
    // other list, where it starts at the beginning of the measure.
    auto score =
        ReadOk(X::Score(X::Measure(X::Attributes() + treble + X::Note("C3", "4", "whole", "2"))));
    const auto& sets = score->GetMeasureList()[0]->GetMeasureSymbolList();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0][0].size(), 3u);
    EXPECT_EQ(sets[0][1].size(), 1u);
}

// The half note takes two treble quarters into the first set. The bass has nothing left after
// that, so the last two quarters get a set each with an empty bass side.
TEST_F(XmlParserTest, ShortBassStaffLeavesTrebleSetsWithoutBass) {
    std::string notes;
    for (int i = 0; i < 4; ++i) {
        notes += X::Note("C5", "1", "quarter", "1");
    }
    notes += X::Note("C3", "2", "half", "2");
    auto score = ReadOk(X::Score(X::Measure(X::Attributes() + notes)));
    const Measure& measure = *score->GetMeasureList()[0];
    const auto& sets = measure.GetMeasureSymbolList();
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0][0].size(), 2u);
    EXPECT_EQ(sets[0][1].size(), 1u);
    EXPECT_EQ(sets[1][0].size(), 1u);
    EXPECT_TRUE(sets[1][1].empty());
    EXPECT_TRUE(sets[2][1].empty());
    // The count is 4 although there are three sets, so it cannot be replaced by the size of the
    // set list.
    EXPECT_EQ(measure.GetMaxCount(), 4);
}

TEST_F(XmlParserTest, NoteWithoutStaffLandsOnTheBassStaff) {
    const std::string note =
        "<note><pitch><step>D</step><octave>3</octave></pitch><duration>4</duration>"
        "<type>whole</type></note>";
    // The note gives no staff number, and the reader then files it under bass rather than treble.
    auto score = ReadOk(X::Score(X::Measure(X::Attributes() + note)));
    const auto& set = score->GetMeasureList()[0]->GetMeasureSymbolList()[0];
    ASSERT_EQ(set[1].size(), 1u);
    EXPECT_FALSE(set[1][0]->IsTreble());
    EXPECT_EQ(AsNote(set[1][0])->GetShift(), 0);  // D3 is the bass clef's middle line
}

// Members are attached to the head note and not to one another, so both E and G are found in the
// list of C. They are left out of the staff list, which therefore holds one symbol.
TEST_F(XmlParserTest, ChordMembersHangOnTheNoteBeforeThem) {
    const std::string chord =
        X::Note("C4", "4", "whole", "1") + X::Note("E4", "4", "whole", "1", "<chord/>") +
        X::Note("G4", "4", "whole", "1", "<chord/>") + X::Rest("4", "whole", "2");
    auto score = ReadOk(X::Score(X::Measure(X::Attributes() + chord)));
    const auto& set = score->GetMeasureList()[0]->GetMeasureSymbolList()[0];
    ASSERT_EQ(set[0].size(), 1u);
    auto head = AsNote(set[0][0]);
    EXPECT_EQ(head->GetStep(), "C");
    EXPECT_TRUE(head->HasChord());
    ASSERT_EQ(head->GetChordList().size(), 2u);
    EXPECT_EQ(head->GetChordList()[0]->GetStep(), "E");
    EXPECT_EQ(head->GetChordList()[1]->GetStep(), "G");
    EXPECT_TRUE(head->GetChordList()[0]->IsChord());
    EXPECT_FLOAT_EQ(set[0][0]->GetStopTime(), 4.0f * 100 / 12);  // members take no time
}

// With 3 divisions each triplet note lasts 1 / 3, rounded to 0.333. The last one gets 0.334 so
// that the three add up to exactly one quarter and close the set with the bass quarter. The dotted
// halves, 9 / 3 = 3 quarters each, form the second set.
TEST_F(XmlParserTest, EighthTripletsFillTheirBeatAndPairWithAQuarter) {
    const std::string tm =
        "<time-modification><actual-notes>3</actual-notes>"
        "<normal-notes>2</normal-notes></time-modification>";
    const std::string triplet =
        X::Note("C5", "1", "eighth", "1", tm + "<notations><tuplet type=\"start\"/></notations>") +
        X::Note("D5", "1", "eighth", "1", tm) +
        X::Note("E5", "1", "eighth", "1", tm + "<notations><tuplet type=\"stop\"/></notations>") +
        X::Note("F5", "9", "half", "1", "<dot/>") + X::Note("C3", "3", "quarter", "2") +
        X::Note("C3", "9", "half", "2", "<dot/>");
    auto score = ReadOk(X::Score(X::Measure(X::Attributes("3") + triplet)));
    const auto& sets = score->GetMeasureList()[0]->GetMeasureSymbolList();
    ASSERT_EQ(sets.size(), 2u);
    ASSERT_EQ(sets[0][0].size(), 3u);
    EXPECT_FLOAT_EQ(sets[0][0][0]->GetDuration(), 0.333f);
    EXPECT_FLOAT_EQ(sets[0][0][1]->GetDuration(), 0.333f);
    EXPECT_FLOAT_EQ(sets[0][0][2]->GetDuration(), 0.334f);
    // The middle note carries only the time modification and no tuplet element. The reader marks
    // it as continuing the open tuplet and links it back to the note before it.
    EXPECT_EQ(AsNote(sets[0][0][1])->GetTupletValue(), "continue");
    EXPECT_EQ(AsNote(sets[0][0][1])->GetPreviousTupletNote(), AsNote(sets[0][0][0]));
    EXPECT_TRUE(AsNote(sets[0][0][2])->IsTuplet());
    EXPECT_EQ(AsNote(sets[0][0][0])->GetActualNotesTuplet(), 3);
    EXPECT_EQ(AsNote(sets[0][0][0])->GetNormalNotesTuplet(), 2);
    EXPECT_EQ(sets[1][0][0]->GetDot(), 1);
}

// Here each note lasts 2 / 3 of a quarter. With 0.667 for the first two, 0.666 is left for the
// last to fill the half note. Three times 0.666 would be 1.998, which IsSameTime does not accept
// as 2.
TEST_F(XmlParserTest, QuarterTripletsFillAHalfNote) {
    const std::string tm =
        "<time-modification><actual-notes>3</actual-notes>"
        "<normal-notes>2</normal-notes></time-modification>";
    const std::string notes =
        X::Note("C5", "2", "quarter", "1", tm + "<notations><tuplet type=\"start\"/></notations>") +
        X::Note("D5", "2", "quarter", "1", tm) +
        X::Note("E5", "2", "quarter", "1", tm + "<notations><tuplet type=\"stop\"/></notations>") +
        X::Note("F5", "6", "half", "1") + X::Note("C3", "6", "half", "2") +
        X::Note("G2", "6", "half", "2");
    auto score = ReadOk(X::Score(X::Measure(X::Attributes("3") + notes)));
    const auto& sets = score->GetMeasureList()[0]->GetMeasureSymbolList();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0][0].size(), 3u);
    EXPECT_FLOAT_EQ(sets[0][0][2]->GetDuration(), 0.666f);
}

// A measure may change the time without naming clefs. It then has a beat but no head, and the
// score keeps the beat of its first measure. A tempo mark stays in force for later measures that
// have none of their own.
TEST_F(XmlParserTest, TimeWithoutClefsAndTempoCarriedForward) {
    const std::string tempo =
        "<direction><direction-type><metronome><beat-unit>quarter</beat-unit>"
        "<per-minute>96</per-minute></metronome></direction-type></direction>";
    const std::string second =
        "<attributes><time><beats>3</beats><beat-type>4</beat-type></time></attributes>" +
        X::Note("C5", "3", "half", "1", "<dot/>") + X::Note("C3", "3", "half", "2", "<dot/>");
    auto first = X::FourQuarters();
    // The direction goes in right before the first note, after the attributes. The search needs a
    // literal <note> tag in the helper's text, because insert throws when find returns npos.
    first.insert(first.find("<note>"), tempo);
    auto score = ReadOk(X::Score(first + X::Measure(second) + X::FourQuarters()));
    const auto& measures = score->GetMeasureList();
    ASSERT_EQ(measures.size(), 3u);
    EXPECT_TRUE(measures[1]->HasBeat());
    EXPECT_FALSE(measures[1]->HasHead());
    EXPECT_EQ(measures[1]->GetHead()[0], nullptr);
    EXPECT_EQ(measures[1]->GetBeat()->GetBeats(), "3");
    // The tempo was written only in the first measure, so the third can have it only by
    // inheritance.
    ASSERT_TRUE(measures[2]->GetMetronome());
    EXPECT_EQ(measures[2]->GetMetronome()->GetPerMinute(), 96);
    EXPECT_EQ(measures[2]->GetMetronome()->GetBeatUnit(), "quarter");
    // The first measure's clef reading still pairs it with the score's beat.
    EXPECT_TRUE(measures[2]->HasHead());
    EXPECT_FALSE(measures[1]->GetBeat() == measures[0]->GetBeat());
    EXPECT_EQ(score->GetBeat()->GetBeats(), "4");
}

// A tempo that is a whole number but not positive is dropped and the score still reads. A
// per-minute text that is not an integer, such as 120.5, makes the whole read fail instead, as the
// failure table shows.
TEST_F(XmlParserTest, TempoOfZeroOrLessIsNoMark) {
    for (const char* perMinute : {"0", "-40"}) {
        auto first = X::FourQuarters();
        first.insert(first.find("<note>"),
                     std::string("<direction><direction-type><metronome><beat-unit>quarter"
                                 "</beat-unit><per-minute>") +
                         perMinute + "</per-minute></metronome></direction-type></direction>");
        auto score = ReadOk(X::Score(first));
        ASSERT_EQ(score->GetMeasureList().size(), 1u) << perMinute;
        EXPECT_FALSE(score->GetMeasureList()[0]->GetMetronome()) << perMinute;
    }
}

// The dot belongs to the rest it is written in and must not end up on the note before it.
TEST_F(XmlParserTest, DottedRestKeepsItsDotToItself) {
    const std::string notes = X::Note("C5", "1", "quarter", "1") +
                              X::Rest("3", "half", "1", "<dot/>") + X::Rest("4", "whole", "2");
    auto score = ReadOk(X::Score(X::Measure(X::Attributes() + notes)));
    const auto& treble = score->GetMeasureList()[0]->GetMeasureSymbolList()[0][0];
    ASSERT_EQ(treble.size(), 2u);
    EXPECT_EQ(treble[0]->GetDot(), 0);
    EXPECT_EQ(treble[1]->GetDot(), 1);
    // The length comes from the duration element alone: 3 at one division is 3 quarters. The dot
    // is only recorded and does not lengthen it again.
    EXPECT_FLOAT_EQ(treble[1]->GetDuration(), 3.0f);
}

// The first note's beam has no number and the second's says 1, yet they form one group, so a
// missing number means beam 1. The third note lists a level 2 beam ahead of its level 1 beam and
// is expected to stay outside any group.
TEST_F(XmlParserTest, BeamsWithoutNumberAreBeamOneAndOtherLevelsAreIgnored) {
    ParamsGetter::Instance().SetUnit(26);
    const std::string notes =
        X::Note("C4", "1", "eighth", "1", "<beam>begin</beam>") +
        X::Note("A4", "1", "eighth", "1", "<beam number=\"1\">end</beam>") +
        X::Note("C5", "1", "eighth", "1",
                "<beam number=\"2\">begin</beam><beam number=\"1\">begin</beam>") +
        X::Note("C5", "1", "eighth", "1") + X::Note("C5", "2", "quarter", "1") +
        X::Note("C5", "2", "quarter", "1") + X::Rest("8", "whole", "2");
    // With 2 divisions the treble durations add up to 8 / 2 = 4 quarters, equal to the bass rest.
    // No earlier point is shared, so every treble symbol is in the first set and can be indexed
    // there.
    auto score = ReadOk(X::Score(X::Measure(X::Attributes("2") + notes)));
    const auto& treble = score->GetMeasureList()[0]->GetMeasureSymbolList()[0][0];
    auto first = AsNote(treble[0]);
    auto second = AsNote(treble[1]);
    EXPECT_EQ(first->GetBeam(), "begin");
    EXPECT_TRUE(first->IsSlur());
    EXPECT_TRUE(first->IsNext());
    EXPECT_TRUE(second->IsLast());
    EXPECT_EQ(second->GetPreviousNote(), first);
    EXPECT_TRUE(first->IsUpOrDown());
    EXPECT_EQ(first->GetEnd(), -13 + 130 + 91);  // C4 -78 up to A4 -13 with u = 26
    EXPECT_EQ(AsNote(treble[2])->GetBeam(), "");
    EXPECT_FALSE(AsNote(treble[2])->IsSlur());
}

// Chord members repeat the beam element of their head note. Only the head notes are linked: D4 has
// C4 as its previous note and not the chord member E4, which stands between them in the text.
TEST_F(XmlParserTest, BeamedChordsKeepTheirCommonStemOnTheChordNote) {
    const std::string notes =
        X::Note("C4", "1", "eighth", "1", "<beam number=\"1\">begin</beam>") +
        X::Note("E4", "1", "eighth", "1", "<chord/><beam number=\"1\">begin</beam>") +
        X::Note("D4", "1", "eighth", "1", "<beam number=\"1\">end</beam>") +
        X::Note("F4", "1", "eighth", "1", "<chord/><beam number=\"1\">end</beam>") +
        X::Note("C5", "3", "half", "1", "<dot/>") + X::Rest("4", "whole", "2");
    auto score = ReadOk(X::Score(X::Measure(X::Attributes("1") + notes)));
    const auto& treble = score->GetMeasureList()[0]->GetMeasureSymbolList()[0][0];
    auto c4 = AsNote(treble[0]);
    auto d4 = AsNote(treble[1]);
    EXPECT_TRUE(c4->IsSlur());
    EXPECT_TRUE(d4->IsLast());
    // No unit is set in this test, so the two ends are compared with each other instead of with a
    // fixed number.
    EXPECT_EQ(c4->GetEnd(), d4->GetEnd());
    EXPECT_NE(c4->GetEnd(), 0);
    EXPECT_EQ(d4->GetPreviousNote(), c4);
    // The member keeps the beam word it was given but takes no part in the group.
    EXPECT_EQ(c4->GetChordList()[0]->GetBeam(), "begin");
    EXPECT_FALSE(c4->GetChordList()[0]->IsSlur());
}

// The measures of the second part are appended after those of the first, not merged with them by
// number. The single measure of P2 is therefore at index 1.
TEST_F(XmlParserTest, EveryPartAddsItsMeasuresInOrder) {
    const std::string text = "<score-partwise><part id=\"P1\">" + X::FourQuarters() +
                             "</part><part id=\"P2\">" +
                             X::Measure(X::Attributes() + X::Note("G5", "4", "whole", "1") +
                                        X::Rest("4", "whole", "2")) +
                             "</part></score-partwise>";
    auto score = ReadOk(text);
    ASSERT_EQ(score->GetMeasureList().size(), 2u);
    const auto& last = score->GetMeasureList()[1]->GetMeasureSymbolList()[0][0];
    EXPECT_EQ(AsNote(last[0])->GetStep(), "G");
}

// The same number means a different length as the divisions change. The second measure has 8 / 2 =
// 4 quarters, the third names no divisions and keeps 2, so 4 / 2 = 2, and the fourth has 6 / 1.5 =
// 4. Reading divisions as an integer would break the last case.
TEST_F(XmlParserTest, DivisionsHoldUntilChangedAndMayBeDecimal) {
    const std::string second = "<attributes><divisions>2</divisions></attributes>" +
                               X::Note("C5", "8", "whole", "1") + X::Note("C3", "8", "whole", "2");
    const std::string third = X::Note("C5", "4", "half", "1") + X::Note("C5", "4", "half", "1") +
                              X::Note("C3", "8", "whole", "2");
    const std::string fourth = "<attributes><divisions>1.5</divisions></attributes>" +
                               X::Note("C5", "6", "whole", "1") + X::Note("C3", "6", "whole", "2");
    auto score = ReadOk(
        X::Score(X::FourQuarters() + X::Measure(second) + X::Measure(third) + X::Measure(fourth)));
    const auto& measures = score->GetMeasureList();
    ASSERT_EQ(measures.size(), 4u);
    EXPECT_FLOAT_EQ(measures[1]->GetMeasureSymbolList()[0][0][0]->GetDuration(), 4.0f);
    EXPECT_FLOAT_EQ(measures[2]->GetMeasureSymbolList()[0][0][0]->GetDuration(), 2.0f);
    EXPECT_FLOAT_EQ(measures[3]->GetMeasureSymbolList()[0][0][0]->GetDuration(), 4.0f);
}

// The second note both ends one tie and starts another, so a note needs a list of tie types and
// not a single value.
TEST_F(XmlParserTest, NotesKeepTiesAccidentalStemAndPlace) {
    ParamsGetter::Instance().SetUnit(26);
    const std::string notes =
        X::Note("F4", "2", "half", "1",
                "<tie type=\"start\"/><accidental>sharp</accidental><stem>up</stem>") +
        X::Note("F4", "2", "half", "1",
                "<tie type=\"stop\"/><tie type=\"start\"/><accidental>natural</accidental>"
                "<stem>down</stem>") +
        X::Rest("4", "whole", "2");
    auto score = ReadOk(X::Score(X::Measure(X::Attributes() + notes)));
    const auto& treble = score->GetMeasureList()[0]->GetMeasureSymbolList()[0][0];
    auto first = AsNote(treble[0]);
    auto second = AsNote(treble[1]);
    EXPECT_EQ(first->TieList(), (Note::TieTypes{"start"}));
    // The types stay in the order of the text. The outer parentheses are needed because the comma
    // inside the braces would otherwise split the macro's arguments.
    EXPECT_EQ(second->TieList(), (Note::TieTypes{"stop", "start"}));
    EXPECT_FALSE(first->IsStopTied());
    EXPECT_TRUE(second->IsStopTied());
    EXPECT_EQ(first->GetAccidental(), "sharp");
    EXPECT_EQ(second->GetAccidental(), "natural");
    // True means that the stem points up, false that it points down.
    EXPECT_TRUE(first->IsUpOrDown());
    EXPECT_FALSE(second->IsUpOrDown());
    EXPECT_EQ(first->GetShift(), -39);  // F4 is three steps below B4
    EXPECT_EQ(first->GetType(), 2);
}

// A note placed on the expected middle line must get a shift of 0. That result does not depend on
// the unit, so no unit is set here.
TEST_F(XmlParserTest, ClefsGiveTheirMiddleLines) {
    struct Case {
        const char* sign;
        const char* line;
        const char* step;  // of a note on the middle line
        const char* octave;
    };
    // Only G on 2 and F on 4 give the true middle line; the rule is kept as it is for the others.
    const Case cases[] = {{"G", "2", "B", "4"},
                          {"F", "4", "D", "3"},
                          {"C", "3", "C", "0"},
                          {"G", "1", "D", "4"},
                          {"F", "3", "F", "3"}};
    for (const auto& c : cases) {
        const std::string attributes =
            std::string("<attributes><divisions>1</divisions><clef number=\"1\"><sign>") + c.sign +
            "</sign><line>" + c.line + "</line></clef></attributes>";
        // The step is turned into a string first because two character pointers cannot be added.
        auto score = ReadOk(X::Score(
            X::Measure(attributes + X::Note(std::string(c.step) + c.octave, "4", "whole", "1"))));
        const auto& set = score->GetMeasureList()[0]->GetMeasureSymbolList()[0];
        EXPECT_EQ(AsNote(set[0][0])->GetShift(), 0) << c.sign << c.line;
        EXPECT_FALSE(score->GetMeasureList()[0]->HasHead()) << "one clef is not a head";
    }
    // Before any clef a staff's middle line is F4.
    auto score = ReadOk(X::Score(X::Measure("<attributes><divisions>1</divisions></attributes>" +
                                            X::Note("F4", "4", "whole", "1"))));
    // Only divisions are given, so the note is measured from the starting line F4 and lands on it
    // with shift 0.
    EXPECT_EQ(AsNote(score->GetMeasureList()[0]->GetMeasureSymbolList()[0][0][0])->GetShift(), 0);
}

// The bass clef stands in a second attributes block, between the notes. Both blocks must count for
// the measure, or it would have one clef and therefore no head.
TEST_F(XmlParserTest, ElementsAreFoundInEveryAttributesBlockOfAMeasure) {
    const std::string measure =
        "<attributes><divisions>1</divisions><clef number=\"1\"><sign>G</sign><line>2</line>"
        "</clef></attributes>" +
        X::Note("C5", "4", "whole", "1") +
        "<attributes><clef number=\"2\"><sign>F</sign><line>4</line></clef></attributes>" +
        X::Note("D3", "4", "whole", "2");
    auto score = ReadOk(X::Score(X::Measure(measure)));
    const Measure& first = *score->GetMeasureList()[0];
    EXPECT_TRUE(first.HasHead());
    EXPECT_EQ(first.GetHead()[1]->GetSign(), "F");
    // The F clef is in force for this note. Measured from the starting line F4, D3 would lie nine
    // steps too low instead of at 0.
    EXPECT_EQ(AsNote(first.GetMeasureSymbolList()[0][1][0])->GetShift(), 0);
}

// A document type that only points to an external definition is accepted, unlike one with an
// internal subset, which the failure table rejects. Spaces around the title are removed and text
// outside ASCII comes through unchanged.
TEST_F(XmlParserTest, TitleCreatorAndPlainDoctypeAreRead) {
    const std::string text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 "
        "Partwise//EN\" \"http://www.musicxml.org/dtds/partwise.dtd\">\n<score-partwise>"
        "<work><work-title> 小星星 </work-title></work><identification>"
        "<creator type=\"composer\">法国民歌</creator></identification><part id=\"P1\">" +
        X::FourQuarters() + "</part></score-partwise>";
    auto score = ReadOk(text);
    EXPECT_EQ(score->GetWorkTitle(), "小星星");
    EXPECT_EQ(score->GetCreator(), "法国民歌");
}

// The text of an element is all text below it, at every depth and in document order, with the tags
// left out: a<i>b<b>c</b></i>d becomes abcd. CDATA counts as text, comments do not, and entities
// such as &lt; are decoded. Trimming happens once, on the joined text, so inner spaces stay and
// those at the ends go, even inside CDATA.
TEST_F(XmlParserTest, TextInPiecesIsReadAsOneTrimmedText) {
    const std::pair<const char*, const char*> titles[] = {
        {" Ode <![CDATA[to]]> Joy ", "Ode to Joy"},
        {"<![CDATA[ 小星星 ]]>", "小星星"},
        {"a<i>b<b>c</b></i>d", "abcd"},
        {"<i>Ode</i> to <i>Joy</i>", "Ode to Joy"},
        {"x<br/> y<!-- a comment --> z", "x y z"},
        {"\r\n &lt;A&amp;B&gt; \r\n", "<A&B>"},
        {"<i></i>", ""},
    };
    for (const auto& [title, expected] : titles) {
        const std::string text = "<score-partwise><work><work-title>" + std::string(title) +
                                 "</work-title></work><part>" + X::FourQuarters() +
                                 "</part></score-partwise>";
        // The facade is a temporary that lives until the end of this statement, long enough for
        // the comparison.
        EXPECT_EQ(ReadOk(text)->GetWorkTitle(), expected) << title;
    }
    // The same holds for the texts of a note.
    const std::string note =
        "<note><pitch><step> <![CDATA[E]]> </step><octave>4<!-- middle --></octave></pitch>"
        "<duration>\n 4 \n</duration><type>whole</type><staff>1</staff></note>";
    auto score = ReadOk(X::Score(X::Measure(X::Attributes() + note + X::Rest("4", "whole", "2"))));
    const auto read = AsNote(score->GetMeasureList()[0]->GetMeasureSymbolList()[0][0][0]);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetStep(), "E");
    EXPECT_EQ(read->GetOctave(), "4");
    EXPECT_FLOAT_EQ(read->GetDuration(), 4.0f);
}

// With 20000 open elements, a function that called itself for each level could exhaust the stack.
// The nested tags take about 140 KB, far below the reader's size limit, so depth is the only thing
// under test.
TEST_F(XmlParserTest, DeeplyNestedTextIsReadWithoutRecursion) {
    std::string nested;
    for (int i = 0; i < 20000; ++i) {
        nested += "<b>";
    }
    nested += "deep";
    for (int i = 0; i < 20000; ++i) {
        nested += "</b>";
    }
    const std::string text = "<score-partwise><work><work-title>" + nested +
                             "</work-title></work><part>" + X::FourQuarters() +
                             "</part></score-partwise>";
    EXPECT_EQ(ReadOk(text)->GetWorkTitle(), "deep");
}

// One text that the reader must refuse. The text is an owned string because most rows are put
// together at run time, while name and message are literals.
struct FailureCase {
    const char* name;
    std::string text;
    const char* message;  // a part of the message
};

// Wraps the given notes in a score of one measure. The default attributes are valid, so a row that
// breaks a note fails because of that note; rows about attributes pass their own.
std::string FirstMeasureWith(const std::string& notes,
                             const std::string& attributes = X::Attributes()) {
    return X::Score(X::Measure(attributes + notes));
}

// Builds the table of refused texts. Many message parts quote the offending value, as in duration
// "four", which proves that the intended check stopped the read and not some other one.
std::vector<FailureCase> FailureCases() {
    // A whole rest that fills the bass staff, so that rows can concentrate on the treble.
    const std::string bass = X::Rest("4", "whole", "2");
    const std::string tm3 =
        "<time-modification><actual-notes>3</actual-notes>"
        "<normal-notes>2</normal-notes></time-modification>";
    // A readable score, from which the truncated, oversized and entity rows are made.
    const std::string good = X::Score(X::FourQuarters());
    // Puts one clef in front of a rest. A null line leaves the line element out altogether, which
    // tests a missing value as opposed to a wrong one.
    auto withClef = [](const char* sign, const char* line) {
        return X::Score(X::Measure(std::string("<attributes><divisions>1</divisions><clef><sign>") +
                                   sign + "</sign>" +
                                   (line ? std::string("<line>") + line + "</line>" : "") +
                                   "</clef></attributes>" + X::Rest("4", "whole", "1")));
    };
    // Inserts a tempo mark before the first note of a good measure. Null leaves out the per-minute
    // element.
    auto withTempo = [&](const char* perMinute) {
        std::string measure = X::FourQuarters();
        measure.insert(
            measure.find("<note>"),
            std::string("<direction><direction-type><metronome><beat-unit>quarter</beat-unit>") +
                (perMinute ? std::string("<per-minute>") + perMinute + "</per-minute>" : "") +
                "</metronome></direction-type></direction>");
        return X::Score(measure);
    };
    // Changes only divisions and fifths and keeps the notes valid.
    auto withAttributes = [&](const std::string& divisions, const std::string& fifths) {
        return FirstMeasureWith(X::Note("C5", "4", "whole", "1") + bass,
                                X::Attributes(divisions, fifths));
    };
    // Gives valid divisions itself, so that only the time signature can be at fault.
    auto withTime = [&](const std::string& time) {
        return FirstMeasureWith(
            X::Note("C5", "4", "whole", "1") + bass,
            "<attributes><divisions>1</divisions><time>" + time + "</time></attributes>");
    };
    // Some rows need their exact form. The oversized text is a good score followed by spaces,
    // which is still well-formed, so only the size check can refuse it. The value 1e39 is a proper
    // number but exceeds the range of float, and 1000 fits a float but is too long for a measure.
    // The beam that ends in the second measure shows that a beam cannot reach back over a bar
    // line: the note before it must be in the same measure.
    return {
        {"empty text", "", "not well-formed"},
        {"not XML", "score", "not well-formed"},
        {"truncated", good.substr(0, good.size() / 2), "not well-formed"},
        {"over 2 MB", good + std::string(XmlParser::kMaxTextBytes, ' '), "larger than"},
        {"entity declarations",
         "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY e \"C\">]>" +
             good.substr(good.find("<score-partwise")),
         "internal subset"},
        {"timewise score", "<score-timewise><part><measure/></part></score-timewise>",
         "no score-partwise measure"},
        {"no measures", X::Score(""), "no score-partwise measure"},
        {"grace note",
         FirstMeasureWith("<note><grace/><pitch><step>C</step><octave>5</octave></pitch>"
                          "<type>eighth</type><staff>1</staff></note>" +
                          bass),
         "duration \"\""},
        {"duration not a number", FirstMeasureWith(X::Note("C5", "four", "whole", "1") + bass),
         "duration \"four\""},
        {"duration too large", FirstMeasureWith(X::Note("C5", "1e39", "whole", "1") + bass),
         "duration"},
        {"duration negative", FirstMeasureWith(X::Note("C5", "-1", "whole", "1") + bass),
         "duration \"-1\""},
        {"duration beyond any measure",
         FirstMeasureWith(X::Note("C5", "1000", "whole", "1") + bass), "quarter notes"},
        {"no divisions in the first measure",
         FirstMeasureWith(X::Note("C5", "4", "whole", "1") + bass, ""), "no divisions"},
        {"divisions zero", withAttributes("0", "0"), "divisions \"0\""},
        {"divisions negative", withAttributes("-4", "0"), "divisions \"-4\""},
        {"divisions not a number", withAttributes("many", "0"), "divisions \"many\""},
        {"fifths not a number", withAttributes("1", "G"), "fifths \"G\""},
        {"fifths beyond seven", withAttributes("1", "8"), "fifths \"8\""},
        {"time not a number", withTime("<beats>x</beats><beat-type>4</beat-type>"),
         "time signature"},
        {"time without beat type", withTime("<beats>4</beats>"), "time signature"},
        {"tempo without per-minute", withTempo(nullptr), "per-minute \"\""},
        {"tempo not an integer", withTempo("120.5"), "per-minute \"120.5\""},
        {"actual-notes not an integer",
         FirstMeasureWith(
             X::Note("C5", "4", "whole", "1",
                     "<time-modification><actual-notes>three</actual-notes></time-modification>") +
             bass),
         "actual-notes"},
        {"normal-notes not an integer",
         FirstMeasureWith(
             X::Note(
                 "C5", "4", "whole", "1",
                 "<time-modification><actual-notes>3</actual-notes><normal-notes>x</normal-notes>"
                 "</time-modification>") +
             bass),
         "normal-notes"},
        {"clef line not an integer", withClef("G", "two"), "clef line \"two\""},
        {"clef without line", withClef("G", nullptr), "clef line \"\""},
        {"C clef on line 4", withClef("C", "4"), "no middle line"},
        {"F clef on line 5", withClef("F", "5"), "no middle line"},
        {"G clef on line 6", withClef("G", "6"), "no middle line"},
        {"tuplet without type",
         FirstMeasureWith(
             X::Note("C5", "4", "whole", "1", tm3 + "<notations><tuplet/></notations>") + bass),
         "tuplet element has no type"},
        {"tie without type", FirstMeasureWith(X::Note("C5", "4", "whole", "1", "<tie/>") + bass),
         "tie element"},
        {"beam continued without a begin",
         FirstMeasureWith(X::Note("C5", "1", "eighth", "1", "<beam number=\"1\">continue</beam>") +
                          bass),
         "without a beam begun"},
        {"beam ended over a rest",
         FirstMeasureWith(X::Note("C5", "1", "eighth", "1", "<beam number=\"1\">begin</beam>") +
                              X::Rest("1", "eighth", "1") +
                              X::Note("C5", "1", "eighth", "1", "<beam number=\"1\">end</beam>") +
                              bass,
                          X::Attributes("2")),
         "does not follow a note"},
        {"beam continued from the previous measure",
         X::Score(X::Measure(
                      X::Attributes("2") + X::Note("C5", "1", "eighth", "1", "<beam>begin</beam>") +
                      X::Note("C5", "7", "half", "1", "<dot/>") + X::Rest("8", "whole", "2")) +
                  X::Measure(X::Note("C5", "1", "eighth", "1", "<beam>end</beam>"))),
         "does not follow a note"},
        {"tuplet stopped without a start",
         FirstMeasureWith(X::Note("C5", "4", "whole", "1",
                                  tm3 + "<notations><tuplet type=\"stop\"/></notations>") +
                          bass),
         "without a tuplet begun"},
        {"tuplet continued without a start",
         FirstMeasureWith(X::Note("C5", "4", "whole", "1", tm3) + bass), "without a tuplet begun"},
        {"chord member first on its staff",
         FirstMeasureWith(X::Note("E5", "4", "whole", "1", "<chord/>") + bass), "chord member"},
        {"chord member after a rest",
         FirstMeasureWith(X::Rest("4", "whole", "1") +
                          X::Note("E5", "4", "whole", "1", "<chord/>") + bass),
         "chord member"},
        {"tied rest", FirstMeasureWith(X::Rest("4", "whole", "1", "<tie type=\"start\"/>") + bass),
         "rest cannot be tied"},
        {"rest as chord member",
         FirstMeasureWith(X::Note("C5", "4", "whole", "1") +
                          X::Rest("4", "whole", "1", "<chord/>") + bass),
         "rest cannot be a chord member"},
        {"letter outside A-G", FirstMeasureWith(X::Note("H5", "4", "whole", "1") + bass),
         "step \"H\""},
        {"undeclared entity as letter", FirstMeasureWith(X::Note("&e;5", "4", "whole", "1") + bass),
         "step"},
        {"octave not a number", FirstMeasureWith(X::Note("Cx", "4", "whole", "1") + bass),
         "octave \"x\""},
        {"octave beyond nine", FirstMeasureWith(X::Note("C10", "4", "whole", "1") + bass),
         "octave \"10\""},
        {"unpitched note",
         FirstMeasureWith(
             "<note><unpitched><display-step>C</display-step><display-octave>5</display-octave>"
             "</unpitched><duration>4</duration><staff>1</staff></note>" +
             bass),
         "pitch or a rest"},
    };
}

TEST_F(XmlParserTest, EveryScoreTheReaderCannotTakeEndsWithAMessage) {
    for (const auto& c : FailureCases()) {
        // Adds the row's name to any failure below, since all rows share the same lines.
        SCOPED_TRACE(c.name);
        auto score = Read(c.text);
        EXPECT_FALSE(score->Succeeded());
        // A failed read leaves nothing half done. Even when the first measure was fine, as in the
        // row with the beam from the previous measure, the list is empty and there is no beat.
        EXPECT_TRUE(score->GetMeasureList().empty());
        EXPECT_EQ(score->GetBeat(), nullptr);
        // Only a part is searched for, because the full message also names the place, as the next
        // test shows.
        EXPECT_NE(score->GetErrorMessage().find(c.message), std::string::npos)
            << "message: " << score->GetErrorMessage();
    }
}

// Measures and notes are counted from 1. Notes are counted through the measure in text order and
// not per staff: X3 is the first note of the bass but is reported as note 2. The second measure
// has no attributes and depends on the divisions of the first.
TEST_F(XmlParserTest, FailureMessagesNameTheMeasureAndNote) {
    auto score = Read(X::Score(X::FourQuarters() + X::Measure(X::Note("C5", "4", "whole", "1") +
                                                              X::Note("X3", "4", "whole", "2"))));
    EXPECT_EQ(score->GetErrorMessage(),
              "measure 2, note 2: step \"X\" is not a letter from A to G");
}

}  // namespace

/*
 * Covers the matching of detected names against the names a note asks for: splitting a name list,
 * recognising a repeated note, and collecting a chord over several Match calls. A matcher keeps
 * the names still missing between calls, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "score/NoteNameMatcher.h"
#include "tests/support/DetectedPitches.h"

namespace {

using testing_support::Detected;

TEST(NoteNameMatcherTest, SplitsAtBarsSkippingEmptyParts) {
    EXPECT_EQ(NoteNameMatcher::SplitNames("C4|E4"), (std::vector<std::string>{"C4", "E4"}));
    EXPECT_EQ(NoteNameMatcher::SplitNames("C4||E4|"), (std::vector<std::string>{"C4", "E4"}));
    EXPECT_TRUE(NoteNameMatcher::SplitNames("").empty());
    EXPECT_TRUE(NoteNameMatcher::SplitNames("|").empty());
}

TEST(NoteNameMatcherTest, RepeatMeansEveryNameWasInTheLastNote) {
    using V = std::vector<std::string>;
    EXPECT_TRUE(NoteNameMatcher::IsRepeat(V{"C4"}, V{"C4"}));
    EXPECT_TRUE(NoteNameMatcher::IsRepeat(V{"C4"}, V{"C4", "E4"}));   // a subset
    EXPECT_FALSE(NoteNameMatcher::IsRepeat(V{"C4", "E4"}, V{"C4"}));  // more names
    EXPECT_FALSE(NoteNameMatcher::IsRepeat(V{"D4"}, V{""}));
    // An empty list would pass a plain "every name is contained" test, so it has to be ruled out
    // as a repeat explicitly.
    EXPECT_FALSE(NoteNameMatcher::IsRepeat(V{}, V{""}));
}

TEST(NoteNameMatcherTest, AChordArrivesOverSeveralResultsAndSteps) {
    NoteNameMatcher triad("C4|E4|G4");
    EXPECT_FALSE(triad.Match({Detected({"C4"})}));
    EXPECT_FALSE(triad.Match({Detected({"E4", "F#5"})}));  // an extra wrong name does not block
    EXPECT_EQ(triad.missing(), (std::vector<std::string>{"G4"}));
    // An empty result in the batch is skipped over, and the G4 behind it completes the chord.
    EXPECT_TRUE(triad.Match({Detected({}), Detected({"G4"})}));
}

TEST(NoteNameMatcherTest, NothingPassesByMistake) {
    NoteNameMatcher note("C4");
    EXPECT_FALSE(note.Match({}));                                         // empty queue
    EXPECT_FALSE(note.Match({Detected({})}));                             // results without beans
    EXPECT_FALSE(note.Match({Detected({"", "c4", "C4 ", "H4", "C9"})}));  // unknown names
    // The octave must agree, and B#3 is not accepted although it sounds the same as C4.
    EXPECT_FALSE(note.Match({Detected({"C5", "B#3"})}));
    EXPECT_TRUE(note.Match({Detected({"C4"})}));

    NoteNameMatcher empty("");
    EXPECT_FALSE(empty.hasNames());
    EXPECT_FALSE(empty.Match({Detected({"C4"})}));
    EXPECT_FALSE(empty.Match({Detected({""})}));

    // A name that is no piano key can never be answered, even by the same text.
    NoteNameMatcher odd("X9");
    EXPECT_FALSE(odd.Match({Detected({"X9"})}));
}

TEST(NoteNameMatcherTest, OnceCompleteAnyLaterBeanAnswersAgain) {
    NoteNameMatcher note("A0");
    EXPECT_TRUE(note.Match({Detected({"A0"})}));
    EXPECT_FALSE(note.Match({Detected({})}));
    // With nothing left missing, any detected key gives true, even C8 for A0; a result without
    // names still does not.
    EXPECT_TRUE(note.Match({Detected({"C8"})}));
}

}  // namespace

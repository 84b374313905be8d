/*
 * Checks the rules that turn judged notes into progress, an exam result, an unlocked level and a
 * score text. The fixture's judge fills the shared flow with right and wrong notes, from which
 * Study and Exam compute their values; the other two rules work on their arguments alone.
 */
#include <gtest/gtest.h>

#include "Stave/StaveRunRules.h"
#include "tests/practice/JudgedWindowFixture.h"

namespace {

// `judge` fills the window with notes.
using RunRulesTest = JudgedWindowFixture;

TEST_F(RunRulesTest, TheStudyWindowIsReadOverItsFullLength) {
    struct Case {
        int right, wrong;
        float accuracy;
        bool examReady;
    };
    // 34 right of 40 is 85 %, just enough for the exam; 33 of 40 is 82.5 % and falls short.
    const Case cases[] = {
        {34, 6, 85.0f, true},
        {33, 7, 82.5f, false},
        // Before 40 notes were judged the window still counts 40.
        {10, 0, 25.0f, false},
        {0, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        judge(c.right, c.wrong);
        const auto progress = StaveRunRules::Study(flow);
        EXPECT_FLOAT_EQ(progress.accuracy, c.accuracy);
        // The study part of the bar runs from 0.1 at 0 % to 0.5 at 85 %.
        EXPECT_FLOAT_EQ(progress.fill, c.accuracy / 85 * 0.4f + 0.1f);
        EXPECT_EQ(progress.examReady, c.examReady);
    }
}

TEST_F(RunRulesTest, TheExamEndsAtTheSixthWrongNoteOrAfterThirtyNotes) {
    using Outcome = StaveRunRules::Outcome;
    struct Case {
        int right, wrong;
        Outcome outcome;
        bool starLit;
    };
    // The star needs more than 20 right of 30 (66.67 %); 21 right (70 %) light it, even while the
    // exam is still running.
    const Case cases[] = {
        {10, 5, Outcome::Running, false},
        {4, 6, Outcome::Failed, false},
        {25, 5, Outcome::Passed, true},
        // The sixth wrong note on the thirtieth: both rules hold, the exam is passed at 80 %.
        {24, 6, Outcome::Passed, true},
        {21, 2, Outcome::Running, true},
        {20, 3, Outcome::Running, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.right << " right " << c.wrong << " wrong");
        judge(c.right, c.wrong);
        const auto progress = StaveRunRules::Exam(flow, 30);
        EXPECT_EQ(progress.outcome, c.outcome);
        EXPECT_EQ(progress.starLit, c.starLit);
        // The tolerance leaves room for an accuracy rounded to two decimals, such as 66.67.
        EXPECT_NEAR(progress.accuracy, c.right * 100.0f / 30, 0.005f);
        // The exam goes on from 0.5, where study ends, to 0.9 at the pass mark of 80 % and 1.0 at
        // 100 %.
        EXPECT_NEAR(progress.fill, progress.accuracy / 80 * 0.4f + 0.5f, 1e-6f);
    }
}

TEST_F(RunRulesTest, APassUnlocksTheNextLevelOnlyFromTheHighestReached) {
    // The arguments are the level passed, the highest level reached and the last level there is.
    // Nothing is unlocked for a replayed lower level or beyond the last one.
    EXPECT_EQ(StaveRunRules::UnlockedLevel(3, 3, 6), 4);
    EXPECT_EQ(StaveRunRules::UnlockedLevel(1, 1, 6), 2);
    EXPECT_EQ(StaveRunRules::UnlockedLevel(2, 3, 6), std::nullopt);
    EXPECT_EQ(StaveRunRules::UnlockedLevel(6, 6, 6), std::nullopt);
}

TEST_F(RunRulesTest, TheScoreTextRoundsToWholePercent) {
    // A half goes up: 82.5 gives 83, where rounding to the even number would give 82.
    EXPECT_EQ(StaveRunRules::PercentText(82.5f), "83%");
    EXPECT_EQ(StaveRunRules::PercentText(66.67f), "67%");
    EXPECT_EQ(StaveRunRules::PercentText(0), "0%");
}

}  // namespace

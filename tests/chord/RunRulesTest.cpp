/*
 * Pins the thresholds of a chord run: when study opens the exam, when the exam passes or fails,
 * and how the final score is rounded. The tables give counts of right and wrong chords, `judge`
 * puts them into the shared flow, and the rules are then read from that flow. The score and the
 * percent text take plain numbers instead.
 */
#include <gtest/gtest.h>

#include "Chord/ChordRunRules.h"
#include "tests/practice/JudgedWindowFixture.h"

namespace {

// `judge` fills the window with chords.
using ChordRunRulesTest = JudgedWindowFixture;

TEST_F(ChordRunRulesTest, TheStudyWindowOpensTheExamAt85PercentOfForty) {
    struct Case {
        int right, wrong;
        float accuracy;
        bool examReady;
    };
    const Case cases[] = {
        {34, 6, 85.0f, true},
        {33, 7, 82.5f, false},
        // Before 40 chords were judged the window still counts 40.
        {10, 0, 25.0f, false},
        {0, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        judge(c.right, c.wrong);
        const auto progress = ChordRunRules::Study(flow);
        EXPECT_FLOAT_EQ(progress.accuracy, c.accuracy);
        EXPECT_EQ(progress.examReady, c.examReady);
        // The bar stands still once the exam is open.
        EXPECT_EQ(progress.fill.has_value(), !c.examReady);
        if (progress.fill) {
            // With 33 right of 40 the bar stands at 82.5 / 85 * 0.4 + 0.12, about 0.508; it nears
            // 0.52 as the accuracy nears 85.
            EXPECT_FLOAT_EQ(*progress.fill, c.accuracy / 85 * 0.4f + 0.12f);
        }
    }
}

TEST_F(ChordRunRulesTest, TheExamEndsOnceAtTheSixthWrongChordOrAfterThirty) {
    using Outcome = ChordRunRules::Outcome;
    struct Case {
        int right, wrong;
        Outcome outcome;
        bool starLit;
    };
    const Case cases[] = {
        {10, 5, Outcome::Running, false},
        {3, 6, Outcome::Failed, false},
        // The sixth wrong chord is the thirtieth: 80 % is the pass mark.
        {24, 6, Outcome::Passed, true},
        {30, 0, Outcome::Passed, true},
        {21, 0, Outcome::Running, true},
        {20, 0, Outcome::Running, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " right, " << c.wrong << " wrong");
        judge(c.right, c.wrong);
        const auto progress = ChordRunRules::Exam(flow);
        // Six wrong chords end the exam even after only nine, as in {3, 6}; five wrong of fifteen
        // leave it running.
        EXPECT_EQ(progress.outcome, c.outcome);
        EXPECT_EQ(progress.starLit, c.starLit);
        EXPECT_FLOAT_EQ(progress.fill, progress.accuracy / 80 * 0.3f + 0.5f);
    }
}

TEST_F(ChordRunRulesTest, TheFinalScoreWeighsTimeAndComboByTheExamAccuracy) {
    struct Case {
        float accuracy, time;
        int combo;
        int score;
    };
    const Case cases[] = {
        {100, 45, 300, 390},
        {83.33f, 45, 0, 75},
        {0, 120, 500, 0},
        // Halves go to the even neighbour.
        {50, 1, 1, 2},
        {50, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The accuracy weighs twice the seconds plus the combo: 50 % of 2 x 1 + 1 is 1.5, and of 2
        // x 2 + 1 is 2.5; both become 2.
        EXPECT_EQ(ChordRunRules::FinalScore(c.accuracy, c.time, c.combo), c.score);
    }
    // The text rounds this half up, unlike the score: to the even neighbour, 82.5 would read 82%.
    EXPECT_EQ(ChordRunRules::PercentText(82.5f), "83%");
}

}  // namespace

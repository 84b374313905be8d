/*
 * Feeds ComboCounter right answers at chosen times and checks combo, score and best combo. Each
 * answer is a Hit, which updates the combo and the caller's best, followed by a Roll, which adds
 * points for the combo just reached.
 */
#include <gtest/gtest.h>

#include "score/ComboCounter.h"

namespace {

// Right answers at engine times, as the score modes count them (three times the points).
TEST(ComboCounterTest, CombosWithinTwoSecondsAndTheirScores) {
    ComboCounter counter;
    int best = 0;
    struct Step {
        float now;
        int combo;
        int score;
    };
    // With a factor of 3 a combo of 1 adds 30 and a combo of 2 adds 39. The gap of 2.5 seconds
    // before 13.5 starts a new combo, so the score goes 30, 69, 99, 138.
    const Step steps[] = {{10.0f, 1, 30}, {11.0f, 2, 69}, {13.5f, 1, 99}, {14.9f, 2, 138}};
    for (const Step& s : steps) {
        counter.Hit(s.now, best);
        counter.Roll(3);
        EXPECT_EQ(counter.comboCount, s.combo) << s.now;
        EXPECT_EQ(counter.score, s.score) << s.now;
    }
    EXPECT_EQ(best, 2);
}

TEST(ComboCounterTest, ABreakKeepsTheBestComboAndLoneAnswersCountAsOne) {
    ComboCounter counter;
    int best = 0;
    counter.Hit(5.0f, best);
    counter.Hit(5.5f, best);
    counter.Hit(6.0f, best);
    counter.Break();
    EXPECT_EQ(counter.comboCount, 0);
    // Break resets the running combo only; the best is held by the caller.
    EXPECT_EQ(best, 3);

    ComboCounter lone;
    int loneBest = 0;
    lone.Hit(10.0f, loneBest);
    lone.Hit(20.0f, loneBest);
    EXPECT_EQ(loneBest, 1);
}

TEST(ComboCounterTest, ClearStartsTheScoreAgain) {
    ComboCounter counter;
    int best = 0;
    counter.Hit(3.0f, best);
    counter.Roll(1);
    counter.Clear();
    EXPECT_EQ(counter.score, 0);
    counter.Hit(3.5f, best);  // within the time, but the combo was cleared
    counter.Roll(1);
    EXPECT_EQ(counter.comboCount, 1);
    EXPECT_EQ(counter.score, 10);
}

}  // namespace

/*
 * Checks how a practice result turns into an outcome: failed or passed, stars, button text and
 * whether it is worth a review. The accuracy-based modes run tables through one shared helper. The
 * single-note mode is checked by hand, because it takes counts of right answers and treats a lone
 * star differently.
 */
#include <gtest/gtest.h>

#include "score/ResultPopupRules.h"

namespace {

using Stars = std::array<bool, 3>;

struct Case {
    float accuracy;
    // The two failure flags are separate because a chord result can be failed and still be shown
    // as a pass.
    bool failed;
    bool showFailed;
    Stars stars;
    bool review;
};

void Expect(const ResultPopupRules::Outcome& out, const Case& c) {
    SCOPED_TRACE(c.accuracy);
    EXPECT_EQ(out.failed, c.failed);
    EXPECT_EQ(out.showFailed, c.showFailed);
    EXPECT_EQ(out.stars, c.stars);
    // Holds for the accuracy modes, where one lit star is enough. Single needs more, so its test
    // does not come through here.
    EXPECT_EQ(out.isTwoStar, out.litStars() > 0);
    EXPECT_EQ(out.showPositive, out.litStars() > 0);
    EXPECT_EQ(out.reviewWorthy, c.review);
    EXPECT_EQ(out.nextButtonText(), c.showFailed ? "再练一次" : "下一级");
}

// With 80 the steps are 80, 90 and 100. Exactly 100 lights the third star, and the review mark
// starts with the second.
TEST(ResultPopupRulesTest, StaveStarsAtTheThresholdAndTenAndTwentyAbove) {
    const Case cases[] = {
        {0.f, true, true, {false, false, false}, false},
        {79.9f, true, true, {false, false, false}, false},
        {80.1f, false, false, {true, false, false}, false},
        {90.1f, false, false, {true, true, false}, true},
        {100.f, false, false, {true, true, true}, true},
    };
    for (const Case& c : cases)
        Expect(ResultPopupRules::Stave(c.accuracy, 80), c);
    // A hook's threshold moves every step.
    Expect(ResultPopupRules::Stave(75.5f, 75), {75.5f, false, false, {true, false, false}, false});
}

TEST(ResultPopupRulesTest, ChordShowsAPassFromTenBelowButItsButtonsRestartBelowT) {
    const Case cases[] = {
        {65.f, true, true, {false, false, false}, false},
        {72.f, true, false, {true, false, false}, false},
        {85.1f, false, false, {true, true, false}, false},
        {96.1f, false, false, {true, true, true}, true},
    };
    for (const Case& c : cases)
        Expect(ResultPopupRules::Chord(c.accuracy, 80), c);
}

TEST(ResultPopupRulesTest, SongStarsAtSixtySeventyFiveAndNinety) {
    const Case cases[] = {
        {59.f, false, false, {false, false, false}, false},
        {60.5f, false, false, {true, false, false}, false},
        {75.5f, false, false, {true, true, false}, false},
        {90.5f, false, false, {true, true, true}, true},
    };
    for (const Case& c : cases)
        Expect(ResultPopupRules::Song(c.accuracy), c);
}

TEST(ResultPopupRulesTest, SingleCountsRightAnswersAgainstTheLevelsStarNumbers) {
    auto level3 = ResultPopupRules::Single(10, 10, 15, 20, 3);
    EXPECT_FALSE(level3.failed);
    EXPECT_EQ(level3.stars, (Stars{true, false, false}));
    EXPECT_FALSE(level3.isTwoStar);  // star 1 alone
    EXPECT_FALSE(level3.showPositive);
    EXPECT_EQ(level3.nextButtonText(), "下一级");

    auto failed = ResultPopupRules::Single(9, 10, 15, 20, 8);
    EXPECT_TRUE(failed.failed);
    EXPECT_EQ(failed.nextButtonText(), "再练一次");
    EXPECT_FALSE(failed.showPositive);

    // The same ten right answers that gave no positive text on level 3 give it on level 5.
    auto level5 = ResultPopupRules::Single(10, 10, 15, 20, 5);
    EXPECT_TRUE(level5.showPositive);

    const std::pair<int, bool> reviewLevels[] = {{6, true},  {16, true},  {66, true},
                                                 {7, false}, {76, false}, {5, false}};
    // Fifteen right answers reach the second star number and twelve do not, so a listed level
    // counts for review only from two stars.
    for (const auto& [level, review] : reviewLevels) {
        EXPECT_EQ(ResultPopupRules::Single(15, 10, 15, 20, level).reviewWorthy, review) << level;
        EXPECT_FALSE(ResultPopupRules::Single(12, 10, 15, 20, level).reviewWorthy) << level;
    }
}

}  // namespace

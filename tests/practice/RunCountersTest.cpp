/*
 * Checks the shared counters of a practice run: their defaults, the tempo taken from the saved
 * speed type, and the sliding window of recent answers. No scene is needed, since the counters
 * live in a singleton that the fixture resets.
 */
#include <gtest/gtest.h>

#include "tests/practice/PracticeStores.h"

namespace {

class RunCountersTest : public ::testing::Test {
  protected:
    PracticeStores stores;
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
};

TEST_F(RunCountersTest, AFreshRecordStartsInTheStudyPhaseWithItsDefaults) {
    EXPECT_TRUE(flow.isStudyBool);
    EXPECT_EQ(flow.studyCheckNumber, 40);
    EXPECT_EQ(flow.testCheckNumber, 30);
    EXPECT_FLOAT_EQ(flow.studyAccuracy, 85);
    EXPECT_FLOAT_EQ(flow.testAccuracy, 80);
    EXPECT_FLOAT_EQ(flow.currentPerMinute, 60);
    EXPECT_EQ(flow.studyRightNote + flow.studyErrorNote + flow.levelFinalScore + flow.comboNumber,
              0);
    EXPECT_TRUE(flow.successQueue.empty());
    EXPECT_TRUE(flow.tieViewList.empty());
}

TEST_F(RunCountersTest, SpeedValueFollowsTheSavedSpeedType) {
    EXPECT_FLOAT_EQ(flow.SpeedValue(CacheUserParameter::MODEL_STAVE), 60);  // none saved
    // Types 2 and 3 raise the tempo; 0 and the out-of-range 4 fall back to 60.
    const std::pair<int, float> cases[] = {{0, 60}, {1, 60}, {2, 90}, {3, 120}, {4, 60}};
    for (const auto& [type, bpm] : cases) {
        CacheUserParameter::Instance().setModelSpeedType(CacheUserParameter::MODEL_STAVE, type);
        EXPECT_FLOAT_EQ(flow.SpeedValue(CacheUserParameter::MODEL_STAVE), bpm) << type;
    }
    // Another mode's setting is its own.
    EXPECT_FLOAT_EQ(flow.SpeedValue(CacheUserParameter::MODEL_CHORD), 60);
}

TEST_F(RunCountersTest, TheWindowKeepsThePhaseLengthDroppingTheOldest) {
    flow.studyCheckNumber = 3;
    // With length 3 the window goes 0, then 0 1, then 0 1 1, and the fourth answer pushes out the
    // 0. The right and error totals are not windowed and still count all four.
    for (bool right : {false, true, true, true})
        flow.AddAnswer(right);
    EXPECT_EQ(flow.successQueue, (std::deque<int>{1, 1, 1}));
    EXPECT_EQ(flow.studyRightNote, 3);
    EXPECT_EQ(flow.studyErrorNote, 1);

    // The exam window is the test length once the mode empties it.
    flow.isStudyBool = false;
    flow.testCheckNumber = 2;
    flow.successQueue.clear();
    // With length 2 the first right answer is dropped when the third answer arrives.
    for (bool right : {true, false, false})
        flow.AddAnswer(right);
    EXPECT_EQ(flow.successQueue, (std::deque<int>{0, 0}));
}

TEST_F(RunCountersTest, AWindowOfLengthZeroTakesAnswersWithoutFailing) {
    flow.studyCheckNumber = 0;
    flow.AddAnswer(true);
    flow.AddAnswer(false);
    // The window still holds the latest answer, so a length of zero acts like a length of one.
    EXPECT_EQ(flow.successQueue, (std::deque<int>{0}));
}

TEST_F(RunCountersTest, ValuesOutliveAScene) {
    flow.studyRightNote = 7;
    EXPECT_EQ(BaseCommonParamsFlow::Instance().studyRightNote, 7);
}

}  // namespace

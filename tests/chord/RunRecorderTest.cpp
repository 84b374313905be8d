/*
 * Checks when a practice run becomes a stored record and what that record then holds. The fixture
 * fills the shared flow singleton with the figures of a finished run, the recorder works on them
 * there, and the resulting beans are read back from the cache's list of unsent results. A record
 * needs both a started run and a practice time other than zero, and one run gives one record.
 */
#include <gtest/gtest.h>

#include "Chord/ChordRunRecorder.h"
#include "foundation/CacheData/CacheDataChord.h"
#include "tests/practice/PracticeStores.h"

namespace {

class ChordRunRecorderTest : public ::testing::Test {
  protected:
    // Both resets run while `stores` exists, since members are built before the constructor body
    // and destroyed after the destructor body.
    ChordRunRecorderTest() { CacheDataChord::ResetForTests(); }
    ~ChordRunRecorderTest() override { CacheDataChord::ResetForTests(); }

    void playedRun() {
        flow.studyRightNote = 50;
        flow.studyErrorNote = 9;
        flow.studyUseTime = 45;
        flow.testRealAccuracy = 83.33f;
        flow.comboNumber = 12;
        flow.levelFinalScore = 310;
    }
    static std::vector<ChordBean> unsent() {
        return CacheDataChord::Instance().GetNotSubmitBeanList();
    }

    PracticeStores stores;
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    ChordRunRecorder recorder;
};

TEST_F(ChordRunRecorderTest, ASceneWithoutARunRecordsNothing) {
    playedRun();  // counters left by an earlier scene
    EXPECT_FALSE(recorder.Record(1, 1, "大小三和弦", true));
    recorder.RunStarted();
    flow.studyUseTime = 0;  // left during the lead-in
    EXPECT_FALSE(recorder.Record(1, 1, "大小三和弦", true));
    EXPECT_TRUE(unsent().empty());
}

TEST_F(ChordRunRecorderTest, ARunIsRecordedOnceAndItsScoreComputedOnce) {
    playedRun();
    recorder.RunStarted();
    ASSERT_TRUE(recorder.Record(7, 2, "大小三和弦", true));
    // 83.33 % of (2 x 45 s + 310 combo points).
    EXPECT_EQ(flow.levelFinalScore, 333);
    // The scene's destroy handler asks again: nothing more, and the score stands.
    EXPECT_FALSE(recorder.Record(7, 2, "大小三和弦", true));
    // Scoring again from 333 would give 83.33 % of 423, about 352.
    EXPECT_EQ(flow.levelFinalScore, 333);
    const auto beans = unsent();
    ASSERT_EQ(beans.size(), 1u);
    EXPECT_EQ(beans[0].PlayType(), 2);
    EXPECT_EQ(beans[0].Level(), "7");
    EXPECT_EQ(beans[0].ModeKey(), "01|C|0|0");
    EXPECT_EQ(beans[0].Score(), "333");
    EXPECT_EQ(beans[0].Combo(), 12);
    EXPECT_EQ(beans[0].StudyRightNote(), 50);
    EXPECT_EQ(beans[0].StudyErrorNote(), 9);
    EXPECT_EQ(beans[0].StudyUseTime(), "45");
    EXPECT_EQ(beans[0].TestRealAccuracy(), "83.33");
}

}  // namespace

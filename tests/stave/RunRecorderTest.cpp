/*
 * Checks when a finished run becomes a record in the list of unsent beans and what that record
 * holds. RunStarted arms the recorder, and Record then copies the counters of the shared flow into
 * one StaveBean, provided the run lasted some time. The flow and the cache are process-wide, so
 * the fixture clears the cache on both sides of a test.
 */
#include <gtest/gtest.h>

#include "Stave/StaveRunRecorder.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "tests/practice/PracticeStores.h"

namespace {

class RunRecorderTest : public ::testing::Test {
  protected:
    RunRecorderTest() { CacheDataStave::ResetForTests(); }
    ~RunRecorderTest() override { CacheDataStave::ResetForTests(); }

    void playedRun() {
        flow.studyRightNote = 50;
        flow.studyErrorNote = 9;
        flow.studyUseTime = 45;
        flow.testRealAccuracy = 83.33f;
    }
    static std::vector<StaveBean> unsent() {
        return CacheDataStave::Instance().GetNotSubmitBeanList();
    }

    PracticeStores stores;
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    StaveRunRecorder recorder;
};

TEST_F(RunRecorderTest, ASceneWithoutARunRecordsNothing) {
    playedRun();  // counters left by an earlier scene
    EXPECT_FALSE(recorder.Record("01|C|0|0", 1, "C", true));
    recorder.RunStarted();
    // A started run with no time spent is refused as well, even though the other counters are
    // above zero.
    flow.studyUseTime = 0;  // left during the lead-in
    EXPECT_FALSE(recorder.Record("01|C|0|0", 1, "C", true));
    EXPECT_TRUE(unsent().empty());
}

TEST_F(RunRecorderTest, ARunIsRecordedOnceWithItsFields) {
    playedRun();
    recorder.RunStarted();
    // The first Record uses up the run, so the second returns false until RunStarted is called
    // again.
    EXPECT_TRUE(recorder.Record("01|G|4|1", 2, "G", false));
    // The scene's destroy handler asks again: nothing more.
    EXPECT_FALSE(recorder.Record("01|G|4|1", 2, "G", true));
    const auto list = unsent();
    ASSERT_EQ(list.size(), 1u);
    const StaveBean& bean = list[0];
    EXPECT_EQ(bean.ModeKey(), "01|G|4|1");
    EXPECT_EQ(bean.Level(), "2");
    EXPECT_EQ(bean.StudyRightNote(), 50);
    EXPECT_EQ(bean.StudyErrorNote(), 9);
    EXPECT_EQ(bean.StudyUseTime(), "45");
    // The accuracy is stored as text with its two decimals, 83.33, and the time as text too, while
    // the note counts stay numbers.
    EXPECT_EQ(bean.TestRealAccuracy(), "83.33");
    EXPECT_EQ(bean.MemberId().value_or(""), "");
    EXPECT_FALSE(bean.Uuid().empty());
    // A retry is a run of its own.
    recorder.RunStarted();
    // The counters are unchanged since the first run, so the new start alone allows a second
    // record.
    EXPECT_TRUE(recorder.Record("01|G|4|1", 2, "G", true));
    EXPECT_EQ(unsent().size(), 2u);
}

TEST_F(RunRecorderTest, AMemberRecordCarriesTheMemberAndIsQueuedWhenOnlyKept) {
    UserInfoBean user;
    user.Id(std::string("m-17"));
    // The member has to be in the user cache before Record is called, as no argument passes it.
    CacheDataUser::Instance().setUser(user);
    playedRun();
    recorder.RunStarted();
    EXPECT_TRUE(recorder.Record("01|C|0|0", 1, "C", true));
    const auto list = unsent();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].MemberId(), "m-17");
}

}  // namespace

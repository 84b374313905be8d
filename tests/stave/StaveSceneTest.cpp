#include "tests/stave/StaveSceneFixture.h"

namespace {

using Fault = backend::TestBackend::Fault;

class StaveSceneTest : public StaveSceneFixture {};

TEST_F(StaveSceneTest, TheSceneDrawsTheStaffWithItsJudgeLineAndOffersTheStart) {
    bootStave();
    EXPECT_EQ(screen.orientation(), platform::ScreenOrientation::Landscape);
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
    EXPECT_TRUE(driver.object("Canvas/StaveView/FightLine"));
    EXPECT_TRUE(
        driver.object("Canvas/StaveView/Paragraph1/measureParentMask/measureParent/Measure4"));
    EXPECT_EQ(controller().MeasureCountShow(), 5);
    EXPECT_EQ(controller().BeatPlayCount(), 7);
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "C");
    EXPECT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), "1");
    EXPECT_EQ(driver.text("Canvas/TopBar/TooltipButton"), "提示 开");
}

TEST_F(StaveSceneTest, AWholeRunAtLevelOneIsPassedRecordedAndUnlocksLevelTwo) {
    const std::string member = logIn();
    bootStave();
    shoot("stave-start");
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(driver.text("Canvas/TopBar/StatusText"), "练习中...");
    ASSERT_TRUE(
        playUntil([] { return BaseCommonParamsFlow::Instance().studyRightNote >= 12; }, 30));
    shoot("stave-study");
    ASSERT_TRUE(playUntil(
        [&] { return driver.text("Canvas/MessagePanel/TitleText") == "准备测试："; }, 90));
    // 34 of the last 40 notes right.
    EXPECT_EQ(driver.text("Canvas/TopBar/ScoreAmountText"), "85%");
    EXPECT_EQ(BaseCommonParamsFlow::Instance().studyRightNote, 34);
    // The button slides in over 2 s; a second press does nothing more.
    ASSERT_TRUE(playUntil([&] { return examButtonShown(); }, 2.5f));
    ASSERT_TRUE(driver.click("Canvas/StartExamButton"));
    ASSERT_TRUE(driver.click("Canvas/StartExamButton"));
    ASSERT_TRUE(playUntil([] { return !BaseCommonParamsFlow::Instance().isStudyBool; }, 5));
    ASSERT_TRUE(
        playUntil([] { return BaseCommonParamsFlow::Instance().successQueue.size() >= 3; }, 30));
    shoot("stave-exam");
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 90));
    driver.seconds(2.5f);
    shoot("stave-popup");
    EXPECT_EQ(driver.text("Canvas/TopBar/StatusText"), "测试中...");
    EXPECT_TRUE(controller().RunEnded());
    EXPECT_FLOAT_EQ(BaseCommonParamsFlow::Instance().testRealAccuracy, 100);
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel(kLevelKey), 2);

    ASSERT_TRUE(waitFor([&] { return !backend.received(kStavePath).empty(); }));
    const auto sent = backend.received(kStavePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("modeKey"), "01|C|0|0");
    EXPECT_EQ(sent[0].field("level"), "1");
    EXPECT_EQ(sent[0].field("testRealAccuracy"), "100");
    EXPECT_EQ(sent[0].field("studyErrorNote"), "0");
    EXPECT_TRUE(sent[0].field("studyRightNote").has_value());
    EXPECT_NE(sent[0].field("studyUseTime"), "0");
    ASSERT_TRUE(waitFor([] { return CacheDataStave::Instance().GetNotSubmitBeanList().empty(); }));

    // Leaving the scene after the run records nothing more.
    driver.engine().loadScene("Home");
    driver.frames(2);
    EXPECT_TRUE(CacheDataStave::Instance().GetNotSubmitBeanList().empty());
    EXPECT_EQ(backend.store().results("stave").size(), 1u);
    EXPECT_EQ(backend.store().results("stave")[0].memberId, member);
}

}  // namespace

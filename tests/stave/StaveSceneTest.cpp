/*
 * Plays whole runs in the Stave scene and checks what the learner sees, what is stored and what
 * the backend receives. A run goes from the play button through a study phase, whose score opens
 * the exam, to an exam of at most 30 notes that ends in a popup. The tests steer it with
 * playUntil, which answers halted notes until a condition holds or time runs out; its optional
 * last argument picks the notes to answer wrong. They then read the state shared through
 * BaseCommonParamsFlow, CacheUserParameter and CacheDataStave. Levels and keys are stored before
 * the scene loads, so that it starts from them.
 */
#include "tests/stave/StaveSceneFixture.h"

#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "score/LevelUpPopupStaveController.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

using Fault = backend::TestBackend::Fault;

// Adds nothing to the fixture; it only gives these tests a suite name of their own, since TEST_F
// takes the suite's name from the class.
class StaveSceneTest : public StaveSceneFixture {};

TEST_F(StaveSceneTest, TheSceneDrawsTheStaffWithItsJudgeLineAndOffersTheStart) {
    bootStave();
    EXPECT_TRUE(screen.isLandscape());
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
    EXPECT_TRUE(driver.object("Canvas/StaveView/FightLine"));
    EXPECT_TRUE(
        driver.object("Canvas/StaveView/Paragraph1/measureParentMask/measureParent/Measure4"));
    EXPECT_EQ(controller().MeasureCountShow(), 5);
    // A fresh scene starts this count at 7, while the retry after a failed exam starts it at 0 and
    // so plays no lead-in.
    EXPECT_EQ(controller().BeatPlayCount(), 7);
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "C");
    EXPECT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), "1");
    EXPECT_EQ(driver.text("Canvas/TopBar/TooltipButton"), "提示 开");
}

TEST_F(StaveSceneTest, AWholeRunAtLevelOneIsPassedRecordedAndUnlocksLevelTwo) {
    // The login comes before the run because a run is only sent for a known member; without one it
    // would wait in the unsent list. The id is kept to compare with the stored result at the end.
    const std::string member = logIn();
    bootStave();
    shoot("stave-start");
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(driver.text("Canvas/TopBar/StatusText"), "练习中...");
    ASSERT_TRUE(
        playUntil([] { return BaseCommonParamsFlow::Instance().studyRightNote >= 12; }, 30));
    shoot("stave-study");
    // Every note is answered right here, so the score climbs with each one: 34 right out of a
    // window of 40 is 0.85, the share at which the exam is offered. The notes not yet played count
    // against the learner until then.
    ASSERT_TRUE(playUntil(
        [&] { return driver.text("Canvas/MessagePanel/TitleText") == "准备测试："; }, 90));
    // 34 of the last 40 notes right.
    EXPECT_EQ(driver.text("Canvas/TopBar/ScoreAmountText"), "85%");
    EXPECT_EQ(BaseCommonParamsFlow::Instance().studyRightNote, 34);
    // The button slides in over 2 s; a second press does nothing more.
    ASSERT_TRUE(playUntil([&] { return examButtonShown(); }, 2.5f));
    ASSERT_TRUE(driver.click(kExamButton));
    ASSERT_TRUE(driver.click(kExamButton));
    // isStudyBool turning false marks the change from study to exam. It comes some time after the
    // click, so the test plays on for up to 5 s instead of checking at once.
    ASSERT_TRUE(playUntil([] { return !BaseCommonParamsFlow::Instance().isStudyBool; }, 5));
    driver.seconds(1.5f);
    EXPECT_TRUE(driver.active("Canvas/MessagePanel"));
    shoot("stave-countdown");
    // In the exam successQueue gets one entry for each judged note, so a size of 3 means that
    // three exam notes have been judged.
    ASSERT_TRUE(
        playUntil([] { return BaseCommonParamsFlow::Instance().successQueue.size() >= 3; }, 30));
    shoot("stave-exam");
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 90));
    driver.seconds(2.5f);
    shoot("stave-popup");
    EXPECT_EQ(driver.text("Canvas/TopBar/StatusText"), "测试中...");
    EXPECT_TRUE(controller().RunEnded());
    EXPECT_FLOAT_EQ(BaseCommonParamsFlow::Instance().testRealAccuracy, 100);
    // Passing level 1 raises the highest level reached for this key from 1 to 2, which is what
    // lets the right level button move on.
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel(kLevelKey), 2);

    // The request is answered outside the frame that opened the popup, so its arrival has to be
    // waited for.
    ASSERT_TRUE(waitFor([&] { return !backend.received(kStavePath).empty(); }));
    const auto sent = backend.received(kStavePath);
    ASSERT_EQ(sent.size(), 1u);
    // The key sent has no "stave" in front: levels are cached under "stave01|C|0|0", but the
    // backend gets "01|C|0|0".
    EXPECT_EQ(sent[0].field("modeKey"), "01|C|0|0");
    EXPECT_EQ(sent[0].field("level"), "1");
    EXPECT_EQ(sent[0].field("testRealAccuracy"), "100");
    EXPECT_EQ(sent[0].field("studyErrorNote"), "0");
    EXPECT_TRUE(sent[0].field("studyRightNote").has_value());
    EXPECT_NE(sent[0].field("studyUseTime"), "0");
    // A run leaves the unsent list only after the backend has accepted it, so an empty list shows
    // that the answer was handled and not just that the request went out.
    ASSERT_TRUE(waitFor([] { return CacheDataStave::Instance().GetNotSubmitBeanList().empty(); }));

    // Leaving the scene after the run records nothing more.
    driver.engine().loadScene("Home");
    // The frames let the old scene be torn down, which is the moment a run still open would be
    // recorded.
    driver.frames(2);
    EXPECT_TRUE(CacheDataStave::Instance().GetNotSubmitBeanList().empty());
    EXPECT_EQ(backend.store().results("stave").size(), 1u);
    EXPECT_EQ(backend.store().results("stave")[0].memberId, member);
}

}  // namespace

namespace {

// Shared steps for tests that need a particular course of the exam. The helpers read the live
// singletons, so their answers change from frame to frame while playUntil is running.
class StaveRunsTest : public StaveSceneFixture {
  protected:
    // Starts a run and plays the study phase until the exam has begun.
    void reachExam() {
        // Study notes are all answered right, as no picker is passed, so the exam is reached by
        // the shortest way. The ASSERTs return from this helper only; a failure here is recorded
        // but the calling test goes on.
        bootStave();
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        ASSERT_TRUE(playUntil([&] { return examButtonShown(); }, 90));
        ASSERT_TRUE(driver.click(kExamButton));
        ASSERT_TRUE(playUntil([] { return !BaseCommonParamsFlow::Instance().isStudyBool; }, 5));
    }
    // Used inside the pickers of wrong answers, so that notes of the study phase stay right and
    // only exam notes are spoiled.
    static bool inExam() { return !BaseCommonParamsFlow::Instance().isStudyBool; }
    static std::size_t examJudged() { return BaseCommonParamsFlow::Instance().successQueue.size(); }
    // Counts the popup controllers in the whole scene. popupOpen looks up one path and could not
    // tell a single popup from two with the same name.
    std::size_t popups() {
        return driver.engine().findObjectsOfType<LevelUpPopupStaveController>().size();
    }
    // The staff scrolls by moving this parent of the measures, so an unchanged x over some seconds
    // shows that the clock stands still.
    float staffX() {
        return driver.object("Canvas/StaveView/Paragraph1/measureParentMask/measureParent")
            ->transform()
            .localPosition()
            .x;
    }
    // The scene's message popup says that this is the key's last level, with Yes only.
    void expectLastLevelNotice() {
        // The trailing slash lets the child names be appended directly.
        const std::string popup = "Canvas/MessagePopup(Clone)/Window/Panel/";
        ASSERT_TRUE(driver.object("Canvas/MessagePopup(Clone)"));
        EXPECT_EQ(driver.text(popup + "Title"), "提示");
        EXPECT_EQ(driver.text(popup + "Content"), "当前已经是该调式最后等级了\n更多调式开发中...");
        EXPECT_TRUE(driver.active(popup + "YesButton"));
        EXPECT_FALSE(driver.active(popup + "NoButton"));
    }
};

TEST_F(StaveRunsTest, TheSixthWrongNoteFailsTheExamAndTheEndedRunStaysEnded) {
    reachExam();
    // The picker is asked while the run goes on, so it gives wrong answers only once isStudyBool
    // has turned false.
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60, [](int) { return inExam(); }));
    // Six wrong notes; the note passing the line as the exam began may count right.
    const auto& window = BaseCommonParamsFlow::Instance().successQueue;
    // The window holds 1 for a right note, so the rest of its entries are the wrong ones: with 7
    // entries and one 1, 7 - 1 = 6.
    const auto right = static_cast<std::size_t>(std::count(window.begin(), window.end(), 1));
    EXPECT_EQ(window.size() - right, 6u);
    EXPECT_LE(right, 1u);
    const float accuracy = BaseCommonParamsFlow::Instance().testRealAccuracy;
    // The accuracy is taken over the exam's 30 notes and not over those played: one right note
    // gives 1 / 30 = 3.33 percent, none gives 0. Over the 7 played it would be about 14 and fail
    // here.
    EXPECT_LT(accuracy, 5);
    EXPECT_TRUE(driver.active("Canvas/LevelUpPopupStave(Clone)/Window/Panel/ExamNotPass"));
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel(kLevelKey), 1);
    // Not logged in: the one record waits in the unsent list.
    const auto unsent = CacheDataStave::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(unsent.size(), 1u);
    // The record keeps the accuracy as text with at most two decimals, and a whole number without
    // any, hence "0" and not "0.00".
    EXPECT_EQ(unsent[0].TestRealAccuracy(), right == 0 ? "0" : "3.33");
    EXPECT_EQ(unsent[0].StudyErrorNote(), 6);

    // The exam button cannot start the clock again.
    const float x = staffX();
    // The handler is called directly, so the check does not depend on whether the button can still
    // be clicked under the popup.
    controller().StartExamButtonClick();
    driver.seconds(3);
    EXPECT_TRUE(controller().RunEnded());
    EXPECT_FLOAT_EQ(staffX(), x);
    EXPECT_EQ(popups(), 1u);
    // Leaving records nothing more.
    driver.engine().loadScene("Home");
    driver.frames(2);
    // The failed exam has already been recorded, so tearing down the scene must not add a second
    // entry for the same run.
    EXPECT_EQ(CacheDataStave::Instance().GetNotSubmitBeanList().size(), 1u);
}

TEST_F(StaveRunsTest, BothEndRulesOnOneBeatEndTheRunOnceAsAPass) {
    // The two end rules are six wrong notes, which fail the exam, and 30 judged notes, which
    // complete it. Here they meet on one note: 24 right and 6 wrong make 30, and 24 / 30 = 80
    // percent must count as a pass.
    reachExam();
    // 24 right, then six wrong: the sixth wrong note is the thirtieth.
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 90,
                          [](int) { return inExam() && examJudged() >= 24; }));
    // The extra seconds give a second end of the run time to show itself, as another popup or
    // another record.
    driver.seconds(3);
    EXPECT_EQ(popups(), 1u);
    EXPECT_FLOAT_EQ(BaseCommonParamsFlow::Instance().testRealAccuracy, 80);
    EXPECT_FALSE(driver.active("Canvas/LevelUpPopupStave(Clone)/Window/Panel/ExamNotPass"));
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel(kLevelKey), 2);
    EXPECT_EQ(CacheDataStave::Instance().GetNotSubmitBeanList().size(), 1u);
}

TEST_F(StaveRunsTest, ARunWhileTheBackendIsDownIsQueuedAndSentOnceAtTheNextStart) {
    logIn();
    // The fault covers this path alone, so the login before it and other requests are still
    // answered.
    backend.inject(Fault::HttpError, kStavePath);
    reachExam();
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 90));
    ASSERT_TRUE(waitFor([&] { return backend.received(kStavePath).size() == 1; }));
    // Receiving the request is not enough: the list is read only after the failed answer has come
    // back, since a premature look would find the run there in any case.
    ASSERT_TRUE(waitFor([&] { return web.pending() == 0; }));
    EXPECT_EQ(CacheDataStave::Instance().GetNotSubmitBeanList().size(), 1u);
    EXPECT_TRUE(backend.store().results("stave").empty());

    // The fault must be gone before the scene loads, because loading it is what sends the waiting
    // runs again.
    backend.clearFaults();
    driver.engine().loadScene("Stave");
    driver.frames(2);
    ASSERT_TRUE(waitFor([] { return CacheDataStave::Instance().GetNotSubmitBeanList().empty(); }));
    EXPECT_EQ(backend.store().results("stave").size(), 1u);
    // A third start with an empty list must send nothing. The backend has then received two
    // requests, the failed one and its repeat, but stored a single result.
    driver.engine().loadScene("Stave");
    driver.seconds(1.5f);
    ASSERT_TRUE(waitFor([&] { return web.pending() == 0; }));
    EXPECT_EQ(backend.received(kStavePath).size(), 2u);
    EXPECT_EQ(backend.store().results("stave").size(), 1u);
}

TEST_F(StaveRunsTest, LeavingMidRunQueuesTheRunOnceAndAnIdleVisitRecordsNothing) {
    // An earlier exam's accuracy is not carried into a run without one.
    BaseCommonParamsFlow::Instance().testRealAccuracy = 90;
    // The run is left in its study phase, so no exam sets an accuracy; the record must show "0" in
    // spite of the 90 stored above.
    bootStave();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    ASSERT_TRUE(
        playUntil([] { return BaseCommonParamsFlow::Instance().studyRightNote >= 10; }, 30));
    // The scene is left as soon as the tenth right note is seen, with no frames in between, which
    // is why the record can be compared with exactly 10.
    driver.engine().loadScene("Home");
    driver.frames(2);
    auto unsent = CacheDataStave::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_EQ(unsent[0].StudyRightNote(), 10);
    EXPECT_EQ(unsent[0].TestRealAccuracy(), "0");
    EXPECT_EQ(unsent[0].ModeKey(), "01|C|0|0");

    // This second visit never presses the play button, so there is no run to record and the list
    // keeps its one entry.
    bootStave();
    driver.seconds(2);
    driver.engine().loadScene("Home");
    driver.frames(2);
    EXPECT_EQ(CacheDataStave::Instance().GetNotSubmitBeanList().size(), 1u);
}

TEST_F(StaveRunsTest, TheLevelButtonsMoveWithinTheLevelsReached) {
    CacheUserParameter& params = CacheUserParameter::Instance();
    // With 2 as the highest level reached and 1 as the current one, both ends can be tried: left
    // of 1 and right of 2 change nothing.
    params.setModelMaxLevel(kLevelKey, 2);
    bootStave();
    ASSERT_TRUE(driver.click("Canvas/TopBar/LeftButton"));  // level 1: nothing
    driver.frames(2);
    EXPECT_EQ(controller().CurrenLevel(), 1);
    ASSERT_TRUE(driver.click("Canvas/TopBar/RightButton"));
    driver.frames(2);
    EXPECT_EQ(controller().CurrenLevel(), 2);
    EXPECT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), "2");
    ASSERT_TRUE(driver.click("Canvas/TopBar/RightButton"));  // the highest reached: nothing
    driver.frames(2);
    EXPECT_EQ(controller().CurrenLevel(), 2);
    ASSERT_TRUE(driver.click("Canvas/TopBar/LeftButton"));
    driver.frames(2);
    EXPECT_EQ(controller().CurrenLevel(), 1);

    // Level 6 is the last of the key. There the right button answers with a notice, unlike at
    // level 2 above, where it stays silent because the next level has not been reached.
    params.setModelCurrentLevel(kLevelKey, 6);
    params.setModelMaxLevel(kLevelKey, 6);
    driver.engine().loadScene("Stave");
    driver.seconds(1.5f);
    ASSERT_TRUE(driver.click("Canvas/TopBar/RightButton"));
    driver.seconds(1);
    expectLastLevelNotice();
    EXPECT_EQ(controller().CurrenLevel(), 6);
}

TEST_F(StaveRunsTest, TheRetryOfAFailedExamStartsANewStudyPhaseOnTheSameStaff) {
    reachExam();
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60, [](int) { return inExam(); }));
    driver.seconds(1);
    // Taken before the retry, to show later that the measures drawn so far were kept and not
    // counted from zero again.
    const int measures = controller().MeasureCountShow();
    ASSERT_TRUE(driver.click("Canvas/LevelUpPopupStave(Clone)/Window/Panel/NextButton"));
    driver.seconds(1);
    EXPECT_FALSE(controller().RunEnded());
    EXPECT_TRUE(BaseCommonParamsFlow::Instance().isStudyBool);
    // A new scene would show 7 here, so 0 also tells that the retry went on in the same scene.
    EXPECT_EQ(controller().BeatPlayCount(), 0);  // no lead-in clicks
    EXPECT_FLOAT_EQ(BaseCommonParamsFlow::Instance().testRealAccuracy, 0);
    ASSERT_TRUE(playUntil([] { return BaseCommonParamsFlow::Instance().studyRightNote >= 5; }, 30));
    EXPECT_GE(controller().MeasureCountShow(), measures);
    // Only the note that waited at the line when the exam ended may count wrong.
    EXPECT_LE(BaseCommonParamsFlow::Instance().studyErrorNote, 1);
    // The failed run and the retry are two runs, each recorded once.
    driver.engine().loadScene("Home");
    driver.frames(2);
    // Two entries are right here: the failed exam was recorded at its end and the unfinished retry
    // when the scene was left.
    EXPECT_EQ(CacheDataStave::Instance().GetNotSubmitBeanList().size(), 2u);
}

TEST_F(StaveRunsTest, ANoteLeftUnplayedAsksForTheRealInstrumentAtMostThreeTimes) {
    bootStave();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    // Four rounds cover the limit of three: rounds 0, 1 and 2 must show the message, round 3 must
    // not.
    for (int hint = 0; hint < 4; ++hint) {
        SCOPED_TRACE(hint);
        // Wait at the next note without playing it.
        ASSERT_TRUE(playUntil([&] { return !halted().empty(); }, 10, [](int) { return true; }));
        // The judge asks after 2.5 s of a still staff (the halt settles within 0.5 s).
        driver.seconds(3.5f);
        // Both parts are needed, because the same panel is also used for the exam's messages. At
        // most 0.5 s to settle and 2.5 s of waiting make 3 s, which leaves half a second to spare.
        const bool shown = driver.active("Canvas/MessagePanel") &&
                           driver.text("Canvas/MessagePanel/TitleText") == "请在真钢琴上弹奏音符！";
        EXPECT_EQ(shown, hint < 3);
        // The keyboard slides up with the waiting keys coloured, every time.
        EXPECT_GT(driver.object("Canvas/KeyboardSlide")->transform().localPosition().y, -400);
        if (hint == 0)
            shoot("stave-hint");
        // Playing it hides the hint again.
        ASSERT_TRUE(playUntil([&] { return halted().empty(); }, 2));
        // Time for the keyboard to slide out. Its height tells the two states apart: above -400 it
        // is in view, below -1000 it is gone.
        driver.seconds(0.6f);
        EXPECT_FALSE(driver.active("Canvas/MessagePanel"));
        EXPECT_LT(driver.object("Canvas/KeyboardSlide")->transform().localPosition().y, -1000);
    }
    // The count is kept in the cache and stops at 3, although four notes were left waiting.
    EXPECT_EQ(
        CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_STAVE_REAL_PIANO_TOAST),
        3);
}

TEST_F(StaveRunsTest, TheBackKeyLeavesForHomeAndKeepsTheRunStarted) {
    bootStave();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    ASSERT_TRUE(playUntil([] { return BaseCommonParamsFlow::Instance().studyRightNote >= 3; }, 30));
    // The leave takes effect over the next frames, so the scene name is read after 2 s. The three
    // notes played are enough for the run to be recorded.
    driver.pressBack();
    driver.seconds(2);
    EXPECT_EQ(driver.engine().activeSceneName(), "Home");
    EXPECT_EQ(CacheDataStave::Instance().GetNotSubmitBeanList().size(), 1u);
}

TEST_F(StaveRunsTest, ASavedLevelAboveTheLastOpensTheLastLevelPopupWithoutAStaff) {
    // 7 is the first level past the last and 100 is far beyond it; both must be brought back to 6.
    for (int stored : {7, 100}) {
        SCOPED_TRACE(stored);
        CacheUserParameter::Instance().setModelCurrentLevel(kLevelKey, stored);
        bootStave();
        driver.seconds(1);
        expectLastLevelNotice();
        EXPECT_EQ(controller().CurrenLevel(), 6);
        EXPECT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), "6");
        EXPECT_FALSE(driver.active("Canvas/PlayButton"));
        EXPECT_FALSE(driver.object("Canvas/StaveView/Paragraph1"));
    }
}

TEST_F(StaveRunsTest, AnotherKeyShowsItsNameAndSignatureAndKeepsItsOwnLevels) {
    CacheUserParameter& params = CacheUserParameter::Instance();
    // The current key and the level are stored apart, and the level's cache key is the mode and
    // key with "stave" in front. Level 2 set for G leaves the other keys' levels alone.
    params.SetCurrentModeAndKey("01|G|4|1");
    params.setModelCurrentLevel("stave01|G|4|1", 2);
    bootStave();
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "G");
    EXPECT_EQ(controller().CurrenLevel(), 2);
    EXPECT_EQ(controller().CurrentModeAndKey(), "01|G|4|1");
    // Level 2 walks start on G on the bass staff.
    int bassHeads = 0;
    // Each judge belongs to a note head on the staff. G major has F sharp and no plain F, so a
    // step without an F passes, one with "F#" passes, and one with a bare F fails.
    for (auto* judge : driver.engine().findObjectsOfType<BaseNoteCollisionFlow>()) {
        EXPECT_FALSE(judge->isTreble) << judge->octaveStep;
        EXPECT_EQ(judge->octaveStep.find('F') == std::string::npos ||
                      judge->octaveStep.find("F#") != std::string::npos,
                  true)
            << judge->octaveStep;
        ++bassHeads;
    }
    // Without this the loop above would pass on a staff with no notes at all.
    EXPECT_GT(bassHeads, 0);

    // A stored key out of range falls back to C.
    params.SetCurrentModeAndKey("01|C|9|0");
    driver.engine().loadScene("Stave");
    driver.seconds(1.5f);
    EXPECT_EQ(controller().CurrentModeAndKey(), "01|C|0|0");
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "C");
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
}

TEST_F(StaveRunsTest, TheHintSwitchHidesTheFingersAndNamesDrawnAndToCome) {
    bootStave();
    // Counts the labels by their own active flag, not that of their parents. The true passed to
    // the search includes inactive objects, without which labels(false) could not find the hidden
    // ones.
    const auto labels = [&](bool active) {
        int n = 0;
        for (auto* text : driver.engine().findObjectsOfType<ui::Text>(true))
            if (text->gameObject().name() == "FingerMatrice(Clone)" &&
                text->gameObject().activeSelf() == active)
                ++n;
        return n;
    };
    // Labels must be there first, or the zero after the click would prove nothing.
    EXPECT_GT(labels(true), 0);
    ASSERT_TRUE(driver.click("Canvas/TopBar/TooltipButton"));
    EXPECT_EQ(driver.text("Canvas/TopBar/TooltipButton"), "提示 关");
    EXPECT_EQ(labels(true), 0);
    EXPECT_FALSE(CacheUserParameter::Instance().GetStaveTooltip());
    // Measures drawn later follow the switch.
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    const int before = controller().MeasureCountShow();
    // At least one new measure has to be drawn after the switch, so that the next count covers
    // labels created while the hints are off.
    ASSERT_TRUE(playUntil([&] { return controller().MeasureCountShow() > before; }, 30));
    EXPECT_EQ(labels(true), 0);
    ASSERT_TRUE(driver.click("Canvas/TopBar/TooltipButton"));
    EXPECT_EQ(driver.text("Canvas/TopBar/TooltipButton"), "提示 开");
    // Switching the hints on again must bring back every label, including those of the measures
    // drawn in the meantime.
    EXPECT_EQ(labels(false), 0);
}

TEST_F(StaveRunsTest, TheKeyInTheTopBarOpensThePickerAndAChoiceStartsTheModeInIt) {
    // Each entry of the picker shows the highest level reached in its key, so D is given 3 while C
    // stays at its initial 1.
    CacheUserParameter::Instance().setModelMaxLevel("stave01|D|1|2", 3);
    bootStave();
    const std::string box = "Canvas/KeyPicker/KeyBox";
    EXPECT_FALSE(driver.active(box));
    ASSERT_TRUE(driver.click("Canvas/TopBar/KeyButton"));
    ASSERT_TRUE(driver.active(box));
    EXPECT_EQ(driver.text(box + "/KeyList/keyC/Text"), "C  1级");
    EXPECT_EQ(driver.text(box + "/KeyList/keyD/Text"), "D  3级");
    EXPECT_EQ(driver.text(box + "/KeyList/keyD$/Text"), "开发中...");
    shoot("stave-keys");
    // A second click on the key closes the box again.
    ASSERT_TRUE(driver.click("Canvas/TopBar/KeyButton"));
    EXPECT_FALSE(driver.active(box));
    ASSERT_TRUE(driver.click("Canvas/TopBar/KeyButton"));
    ASSERT_TRUE(driver.click(box + "/KeyList/keyG/ClickButton"));
    // The choice starts the scene's mode again in the new key; the checks below wait until that
    // has settled.
    driver.seconds(1.5f);
    EXPECT_EQ(CacheUserParameter::Instance().GetCurrentModeAndKey(), "01|G|4|1");
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "G");
    EXPECT_EQ(controller().CurrentModeAndKey(), "01|G|4|1");
    EXPECT_FALSE(driver.active(box));
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
}

TEST_F(StaveRunsTest, TheHelpButtonOpensTheFingeringChartOfTheKey) {
    CacheUserParameter::Instance().SetCurrentModeAndKey("01|G|4|1");
    bootStave();
    ASSERT_TRUE(driver.click("Canvas/TopBar/HelpButton"));
    driver.seconds(1);
    const std::string chart = "Canvas/FingeringPopup(Clone)/Window/Panel/";
    ASSERT_TRUE(driver.object("Canvas/FingeringPopup(Clone)"));
    EXPECT_EQ(driver.text(chart + "ModeText"), "伊奥尼亚");
    EXPECT_EQ(driver.text(chart + "KeyText"), "G");
    EXPECT_EQ(driver.text(chart + "HandText"), "右手");
    // Reads the number written on one key of the chart, or an empty text for a key that is not
    // fingered.
    const auto finger = [&](const std::string& key) {
        return driver.text("Canvas/FingeringPopup(Clone)/HandleKeyboard/" + key + "/FingeringText");
    };
    // G major, right hand: G A B with 1 2 3, the keys below G without a number.
    EXPECT_EQ(finger("G"), "1");
    EXPECT_EQ(finger("A"), "2");
    EXPECT_EQ(finger("C"), "");
    shoot("stave-fingering");
    ASSERT_TRUE(driver.click(chart + "LeftHandButton"));
    EXPECT_EQ(driver.text(chart + "HandText"), "左手");
    ASSERT_TRUE(driver.click(chart + "CloseButton"));
    driver.seconds(1);
    // The popup object itself must be gone, not just hidden, after the second given to its
    // closing.
    EXPECT_FALSE(driver.object("Canvas/FingeringPopup(Clone)"));
}

// At the default window size, with everything below the staff shown at once (the exam button
// slid in, the hint keyboard up, the message panel open), nothing covers the staff's judge
// line or another, and the keyboard's labels are dark and at least 12 px high.
TEST_F(StaveRunsTest, BelowTheStaffNothingCoversAnotherAndTheKeyLabelsRead) {
    bootStave();
    const auto rect = [&](const std::string& path) {
        return ui::Canvas::screenRect(*driver.object(path));
    };
    // Measured before the click, while the button is still shown. It is compared only with what is
    // on screen before the start.
    const engine::Rect play = rect("Canvas/PlayButton");
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    // The sliding parts are put straight at their end positions, since in a normal run they would
    // not all be in view at the same time.
    driver.object(kExamButton)->transform().setLocalPosition({333, -368, 0});
    driver.object("Canvas/KeyboardSlide")->transform().setLocalPosition({0, -345, 0});
    driver.object("Canvas/MessagePanel")->setActive(true);
    driver.frames(1);
    // The checks further down use fixed places in this array, 0 for the judge line, 3 for the
    // toast and 4 for the keyboard, so a new entry belongs at the end.
    const std::pair<const char*, engine::Rect> shown[] = {
        {"judge line", rect("Canvas/StaveView/FightLine")},
        {"panel", rect("Canvas/MessagePanel")},
        {"exam button", rect(kExamButton)},
        {"toast", rect("Canvas/MessageToast")},
        {"keyboard", rect("Canvas/KeyboardSlide")},
    };
    // Starting j after i compares each pair once: five rectangles give 4 + 3 + 2 + 1 = 10 pairs.
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        for (std::size_t j = i + 1; j < std::size(shown); ++j) {
            EXPECT_FALSE(shown[i].second.overlaps(shown[j].second))
                << shown[i].first << " and " << shown[j].first;
        }
    }
    // Before the start: the start button, the judge line and the toast.
    EXPECT_FALSE(play.overlaps(shown[0].second));
    EXPECT_FALSE(play.overlaps(shown[3].second));
    // Inside the screen: the keyboard ends at its bottom edge.
    EXPECT_GE(shown[4].second.y, -0.5f);
    EXPECT_FALSE(rect("Canvas/MessagePanel/TitleText")
                     .overlaps(rect("Canvas/MessagePanel/CountDownNumberText")));

    auto* label = driver.object("Canvas/KeyboardSlide/KeyBoard88/C4/StepShowText");
    ASSERT_TRUE(label);
    const auto* text = label->getComponent<ui::Text>();
    // The font size is in the label's own units; the ratio of its height on screen to its local
    // height turns it into pixels. For example, size 20 in a label 30 high that covers 24 px gives
    // 20 * 24 / 30 = 16 px.
    const float pixels = static_cast<float>(text->fontSize) * ui::Canvas::screenRect(*label).h /
                         label->transform().rectSize().y;
    EXPECT_GE(pixels, 12.f);
    // The three channels run from 0 to 1 each, so a sum under 0.6 means less than 0.2 on average,
    // a nearly black text.
    EXPECT_LT(text->color.r + text->color.g + text->color.b, 0.6f);
}

TEST_F(StaveRunsTest, TheToastClosesOnItsButtonAndStaysAwayOnceAnExamWasReached) {
    bootStave();
    ASSERT_TRUE(driver.active("Canvas/MessageToast"));
    EXPECT_EQ(driver.text("Canvas/MessageToast/Bubble/Text"),
              "看谱弹奏：把五线谱上的音符弹到真钢琴上，正确率达到85%即可参加测试");
    EXPECT_FALSE(driver.active("Canvas/MessageToast/Arrow"));
    ASSERT_TRUE(driver.click("Canvas/MessageToast/Bubble/CloseButton"));
    driver.seconds(0.3f);
    EXPECT_FALSE(driver.active("Canvas/MessageToast"));

    // The flag has to be stored before the scene boots again. The toast was closed by hand above,
    // but the new scene would show it afresh without the flag.
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_STAVE_CLICKTEST, 1);
    bootStave();
    EXPECT_FALSE(driver.active("Canvas/MessageToast"));
}

}  // namespace

namespace {

// Runs the scene against a template folder of the test's own, so that the shipped template is
// neither changed nor read.
class BadTemplateTest : public StaveSceneFixture {
  protected:
    // The scene reads its template from a data folder holding `content` as staveDemo.xml
    // (none at all when content is empty).
    void useTemplate(const std::string& content) {
        // Opening the stream truncates the file, so each case replaces the one before. The file is
        // never deleted, so the missing case has to come first.
        if (!content.empty()) {
            std::ofstream(badData.path() / "staveDemo.xml") << content;
        }
        // The current table is copied and only one entry replaced, so the scene keeps all its
        // other test services.
        platform::Services table = platform::Services::current();
        table.shippedFiles = &badShipped;
        platform::Services::install(table);
    }

    // Must stay above badShipped: members are constructed in the order of their declaration, and
    // badShipped takes its path from this folder.
    TempFolder badData;
    net::ShippedFiles badShipped{badData.path()};
};

TEST_F(BadTemplateTest, ATemplateThatCannotBeUsedShowsNoStaffAndSaysSo) {
    const std::string cases[] = {
        "",                                                          // missing
        "<score-partwise><part id=\"P1\"><measure>",                 // malformed
        "<?xml version=\"1.0\"?><score-partwise></score-partwise>",  // no measures
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        useTemplate(content);
        bootStave();
        EXPECT_FALSE(driver.active("Canvas/PlayButton"));
        EXPECT_FALSE(driver.object("Canvas/StaveView/FightLine"));
        EXPECT_EQ(driver.text("Canvas/TopBar/StatusText"), "练习乐谱读取失败");
        // Nothing to start: the button's handler does nothing either.
        controller().StartButtonClick();
        // Long enough for a wrongly started run to show. RunEnded stays false because there was no
        // run that could end, and leaving the scene therefore records nothing.
        driver.seconds(2);
        EXPECT_FALSE(controller().RunEnded());
        driver.engine().loadScene("Home");
        driver.frames(1);
        EXPECT_TRUE(CacheDataStave::Instance().GetNotSubmitBeanList().empty());
    }
}

}  // namespace

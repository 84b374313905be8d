/*
 * Plays the Chord scene through the fixture's driver and checks what a learner sees and what gets
 * recorded. A test stores the input type or level first, then loads the scene, clicks the play
 * button and lets playUntil() answer halted chords until a condition holds. Results are read from
 * state shared through singletons: flow() for counts and accuracy, CommonParams and
 * CommonParamsChord for the queues, and the caches for levels and results not yet submitted.
 * Loading Home ends a visit, and two frames are run before the cache is read.
 */
#include <algorithm>

#include "Pitch/GetMultiPitchComponent.h"
#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/ui/Text.h"
#include "score/TestChordControllerScript.h"
#include "tests/chord/ChordSceneFixture.h"

namespace {

// TEST_F takes the suite's name from the class, so this empty subclass names the suite and leaves
// the fixture free for others to derive from.
class ChordSceneTest : public ChordSceneFixture {};

TEST_F(ChordSceneTest, TheSceneDrawsTheStaffWithItsJudgeLineAndOffersTheStart) {
    bootChord();
    EXPECT_TRUE(screen.isLandscape());
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
    EXPECT_TRUE(driver.object("Canvas/ChordView/FightLine"));
    EXPECT_TRUE(driver.object(std::string(kMeasureParent) + "/Measure4"));
    EXPECT_EQ(controller().MeasureCountShow(), 5);
    EXPECT_EQ(controller().BeatPlayCount(), 7);
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "大小三和弦");
    EXPECT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), "1");
    EXPECT_EQ(driver.text("Canvas/TopBar/TooltipButton"), "提示 开");
    // Four generated measures of four chords each wait to be answered, in score order.
    const auto& queue = CommonParamsChord::Instance().chordQueue;
    EXPECT_EQ(queue.size(), 16u);
    for (const auto& label : queue) {
        EXPECT_TRUE(label == "C" || label == "F" || label == "G") << label;
    }
    // No buttons before the start.
    EXPECT_TRUE(options().Buttons().empty());
    EXPECT_EQ(CommonParams::RunModel, ModelName::Chord);
}

// Takes one run by buttons through study, exam, popup and submission. The login comes before the
// boot, so the result goes to the backend under that member.
TEST_F(ChordSceneTest, AStudyPhaseAndAPassedExamAnsweredByButtonsAreRecordedOnce) {
    const std::string member = logIn();
    bootChord();
    shoot("chord-start");
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(driver.text("Canvas/TopBar/StatusText"), "练习中...");
    ASSERT_EQ(options().Buttons().size(), 3u);
    for (const char* name : {"C", "F", "G"}) {
        EXPECT_TRUE(button(name)) << name;
    }
    ASSERT_TRUE(playUntil([] { return flow().studyRightNote >= 12; }, 40));
    shoot("chord-study");
    // playUntil() goes on answering while it waits, so the staff keeps moving until the exam is
    // announced.
    ASSERT_TRUE(playUntil(
        [&] { return driver.text("Canvas/MessagePanel/TitleText") == "准备测试："; }, 90));
    // 34 of the last 40 chords right.
    EXPECT_EQ(flow().studyRightNote, 34);
    EXPECT_EQ(flow().studyErrorNote, 0);
    // The button's object exists before it is offered; examButtonShown() looks at its height,
    // above -400, so this waits for it to come into view.
    ASSERT_TRUE(playUntil([&] { return examButtonShown(); }, 2.5f));
    ASSERT_TRUE(driver.click("Canvas/StartExamButton"));
    // A second click must not begin a second exam. The single request and single stored result
    // checked below would show it.
    ASSERT_TRUE(driver.click("Canvas/StartExamButton"));
    ASSERT_TRUE(playUntil([] { return inExam(); }, 5));
    driver.seconds(1.5f);
    EXPECT_TRUE(driver.active("Canvas/MessagePanel"));
    EXPECT_TRUE(driver.active("Canvas/TopBar/ScoreAmountText"));
    EXPECT_FALSE(driver.active("Canvas/TopBar/TimeAmountText"));
    shoot("chord-countdown");
    ASSERT_TRUE(playUntil([] { return judged() >= 3; }, 30));
    shoot("chord-exam");
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 90));
    driver.seconds(2.5f);
    shoot("chord-popup");
    EXPECT_TRUE(controller().RunEnded());
    EXPECT_FLOAT_EQ(flow().testRealAccuracy, 100);
    // Passing level 1 raises the highest open level to 2; the failed exam in a later test leaves
    // it at 1.
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel(kLevelKey), 2);
    // Exam answers one after the other form one combo worth points.
    EXPECT_GE(flow().comboNumber, 2);
    EXPECT_GT(flow().levelFinalScore, 0);
    EXPECT_EQ(driver.text(std::string(kPopup) + "/Window/Panel/Title"), "Level 1");

    ASSERT_TRUE(waitFor([&] { return !backend.received(kChordPath).empty(); }));
    const auto sent = backend.received(kChordPath);
    ASSERT_EQ(sent.size(), 1u);
    // 1 stands for answers by buttons; the run on an instrument is recorded with 2.
    EXPECT_EQ(sent[0].field("playType"), "1");
    EXPECT_EQ(sent[0].field("modeKey"), "01|C|0|0");
    EXPECT_EQ(sent[0].field("level"), "1");
    EXPECT_EQ(sent[0].field("testRealAccuracy"), "100");
    EXPECT_EQ(sent[0].field("score"), std::to_string(flow().levelFinalScore));
    EXPECT_EQ(sent[0].field("combo"), std::to_string(flow().comboNumber));
    // Arrival at the backend and removal from the unsent list are separate events, so each has its
    // own wait. Reading the list right after the first could still find the result there.
    ASSERT_TRUE(waitFor([] { return CacheDataChord::Instance().GetNotSubmitBeanList().empty(); }));

    // Leaving the scene after the run records nothing more.
    driver.engine().loadScene("Home");
    driver.frames(2);
    EXPECT_TRUE(CacheDataChord::Instance().GetNotSubmitBeanList().empty());
    EXPECT_EQ(backend.store().results("chord").size(), 1u);
    EXPECT_EQ(backend.store().results("chord")[0].memberId, member);
}

TEST_F(ChordSceneTest, TheSameRunPlayedOnAnInstrumentGoesThroughTheDetectionQueue) {
    // Stored before reachExam(), which boots the scene itself. From then on chords are answered by
    // detections and no name buttons are made.
    CacheUserParameter::Instance().setChordPitchType(2);
    reachExam(Answer::Detections);
    EXPECT_TRUE(options().Buttons().empty());
    EXPECT_TRUE(driver.object("Canvas")->getComponent<GetMultiPitchComponent>()->enabled());
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 90, Answer::Detections));
    EXPECT_FLOAT_EQ(flow().testRealAccuracy, 100);
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel(kLevelKey), 2);
    // The ended run no longer listens.
    EXPECT_FALSE(CommonParams::Instance().pianoPickBool);
    // Without a login the result stays in the unsent list, where its fields can be read directly.
    const auto unsent = CacheDataChord::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_EQ(unsent[0].PlayType(), 2);
    EXPECT_EQ(unsent[0].TestRealAccuracy(), "100");
    // Chords heard are not taken off the names' queue: no button compares with it.
    EXPECT_GT(CommonParamsChord::Instance().chordQueue.size(), 16u);
}

TEST_F(ChordSceneTest, TheSixthWrongChordFailsTheExamAndLateAnswersChangeNothing) {
    reachExam();
    // The predicate makes answers wrong once the exam has begun: another name is tapped first,
    // then the right one so that the staff moves on.
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60, Answer::Taps, [] { return inExam(); }));
    const auto& window = flow().successQueue;
    const auto right = static_cast<std::size_t>(std::count(window.begin(), window.end(), 1));
    EXPECT_EQ(window.size() - right, 6u);
    // A chord is counted some time after it is answered. One that reachExam() answered right at
    // the end of the study phase may therefore be counted in the exam.
    EXPECT_LE(right, 1u);
    EXPECT_TRUE(driver.active(std::string(kPopup) + "/Window/Panel/ExamNotPass"));
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel(kLevelKey), 1);
    auto unsent = CacheDataChord::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(unsent.size(), 1u);
    // Kept to compare with the record after the scene is left: a score computed a second time
    // could differ.
    const std::string score = unsent[0].Score().value_or("");

    // Taps and detections after the end reach nothing, and the clock stays stopped.
    const float x = staffX();
    const int errors = flow().studyErrorNote;
    EXPECT_FALSE(driver.active("Canvas/OptionPanel"));
    // These notes include the letters of all three level 1 chords, C, F and G, so the detection
    // suits whichever chord stands at the line.
    CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
        testing_support::Detected({"C4", "E4", "G4", "F4", "A4", "C5", "B4", "D5"}));
    CommonParams::IS_NEW_PITCH = true;
    // Called on the controller directly, so that its own handling after the end is tested whether
    // or not the button can be clicked.
    controller().StartExamButtonClick();
    driver.seconds(3);
    EXPECT_TRUE(controller().RunEnded());
    EXPECT_FLOAT_EQ(staffX(), x);
    EXPECT_EQ(flow().studyErrorNote, errors);
    EXPECT_EQ(popups(), 1u);
    // Leaving records nothing more, and the score was computed once.
    driver.engine().loadScene("Home");
    driver.frames(2);
    unsent = CacheDataChord::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_EQ(unsent[0].Score().value_or(""), score);
}

TEST_F(ChordSceneTest, BothEndRulesOnOneBeatEndTheRunOnceAsAPass) {
    reachExam();
    // 24 right, then six wrong: the sixth wrong chord is the thirtieth.
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 90, Answer::Taps,
                          [] { return inExam() && judged() >= 24; }));
    // Leaves time for a second popup or record to turn up if the end were handled once for each
    // rule.
    driver.seconds(3);
    EXPECT_EQ(popups(), 1u);
    EXPECT_FLOAT_EQ(flow().testRealAccuracy, 80);
    EXPECT_FALSE(driver.active(std::string(kPopup) + "/Window/Panel/ExamNotPass"));
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel(kLevelKey), 2);
    EXPECT_EQ(CacheDataChord::Instance().GetNotSubmitBeanList().size(), 1u);
}

TEST_F(ChordSceneTest, ARetryStartsAFreshRunWithOneSetOfButtons) {
    reachExam();
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60, Answer::Taps, [] { return inExam(); }));
    driver.seconds(2.5f);
    // After a failed exam this button repeats the level in the same scene, without a reload, so
    // counts, accuracy and buttons have to be reset in place.
    ASSERT_TRUE(driver.click(std::string(kPopup) + "/Window/Panel/NextButton"));
    driver.frames(2);
    EXPECT_FALSE(controller().RunEnded());
    EXPECT_TRUE(flow().isStudyBool);
    EXPECT_FLOAT_EQ(flow().testRealAccuracy, 0);
    EXPECT_EQ(flow().studyErrorNote, 0);
    EXPECT_TRUE(driver.active("Canvas/OptionPanel"));
    // The buttons of the level once, and nothing else under the panel.
    driver.frames(1);
    EXPECT_EQ(options().Buttons().size(), 3u);
    // Counting the panel's children as well finds old buttons that are no longer in Buttons() but
    // are still in the scene.
    EXPECT_EQ(driver.object("Canvas/OptionPanel")->transform().childCount(), 3u);
    // No lead-in: the retried run judges at once, and every chord answered right is right.
    ASSERT_TRUE(playUntil([] { return flow().studyRightNote >= 5; }, 15))
        << flow().studyRightNote << " right, " << flow().studyErrorNote << " wrong";
    // The popup has gone from over the buttons.
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(flow().studyErrorNote, 0);
    // Leaving records the retried run as the second record.
    driver.engine().loadScene("Home");
    driver.frames(2);
    const auto unsent = CacheDataChord::Instance().GetNotSubmitBeanList();
    // The first record is the failed exam, the second the retried run. The latter never reached an
    // exam, so its accuracy is 0 and not that of the first.
    ASSERT_EQ(unsent.size(), 2u);
    EXPECT_EQ(unsent[1].StudyRightNote(), flow().studyRightNote);
    EXPECT_EQ(unsent[1].TestRealAccuracy(), "0");
}

TEST_F(ChordSceneTest, AWrongNameTappedFirstMakesTheChordWrongButTheRightOneStillAnswers) {
    bootChord();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    // playUntil() tests its condition before it answers, so it returns with the chord still
    // waiting at the line. Other tests use the same call to get hold of an unanswered chord.
    ASSERT_TRUE(playUntil([&] { return !halted().empty(); }, 15));
    NoteCollisionChord& judge = *halted().front();
    // A copy, since the name is needed for the taps and the judge belongs to the scene.
    const std::string label = judge.realSolFaName;
    const float x = staffX();
    ASSERT_TRUE(driver.click(*otherButton(label)));
    driver.seconds(0.5f);
    // A wrong name answers nothing: the chord still waits.
    EXPECT_FLOAT_EQ(staffX(), x);
    EXPECT_FALSE(judge.isCheckPassNoteBool);
    ASSERT_TRUE(tap(label));
    EXPECT_TRUE(judge.isCheckPassNoteBool);
    // The right tap marks the chord as answered at once, but the counter follows later when the
    // chord is counted. Reading the old count here and waiting for it to grow keeps the two steps
    // apart.
    const int wrongBefore = flow().studyErrorNote;
    ASSERT_TRUE(playUntil([&] { return flow().studyErrorNote > wrongBefore; }, 3, Answer::Taps));
    // The next chord is judged on its own.
    const int rightBefore = flow().studyRightNote;
    // One chord costs one error: the wrong tap must not carry over, so the next chord counts as
    // right and the error count stays one above its start.
    ASSERT_TRUE(playUntil([&] { return flow().studyRightNote > rightBefore; }, 5, Answer::Taps));
    EXPECT_EQ(flow().studyErrorNote, wrongBefore + 1);
}

TEST_F(ChordSceneTest, ChangingTheInputInTheSettingsReloadsTheSceneWithIt) {
    CacheUserParameter& params = CacheUserParameter::Instance();
    struct Case {
        int saved;
        bool buttons;
        bool listens;
    };
    // 2 selects the instrument, 1 the buttons, and an unknown value such as 7 falls back to the
    // buttons. Going from 2 to 1 in one engine also checks that listening stops and does not
    // linger from the scene before.
    for (const Case c : {Case{2, false, true}, Case{1, true, false}, Case{7, true, false}}) {
        SCOPED_TRACE(c.saved);
        // What the settings popup does: save the input and reload the active scene.
        params.setChordPitchType(c.saved);
        driver.engine().loadScene("Chord");
        driver.seconds(1.2f);
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        EXPECT_EQ(!options().Buttons().empty(), c.buttons);
        EXPECT_EQ(CommonParams::Instance().pianoPickBool, c.listens);
        EXPECT_EQ(driver.object("Canvas")->getComponent<GetMultiPitchComponent>()->enabled(),
                  c.listens);
        EXPECT_EQ(CommonParamsChord::Instance().ChordPitchType(), c.listens ? 2 : 1);
    }
}

TEST_F(ChordSceneTest, NotesOfAChordMayArriveInSeveralDetectionsWithinOneWindow) {
    CacheUserParameter::Instance().setChordPitchType(2);
    bootChord();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    CommonParams::IS_NEW_PITCH = true;
    struct Case {
        const char* what;
        int firstAt;     // validation step of the chord's window before the first detection
        int secondAt;    // ... and before the second one (a smaller one: in the next window)
        bool octaveOff;  // the last note is heard an octave too high
        bool answered;
    };
    // In the first case steps 5 and 30 share a window, so two notes and then one make the chord.
    // In the second the count wraps between 55 and 10, and the notes from the old window no longer
    // help. In the third the timing is right but the last note's octave is wrong.
    for (const Case c : {Case{"within one window", 5, 30, false, true},
                         Case{"across two windows", 55, 10, false, false},
                         Case{"an octave off", 5, 30, true, false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(playUntil([&] { return !halted().empty(); }, 10, Answer::Detections));
        // Taken anew for each case, as every case works on the next chord to halt.
        NoteCollisionChord& judge = *halted().front();
        // Runs frame by frame until the judge's counter equals the step, for at most 200 frames.
        // Waiting for equality and not for "at least" is what lets it go from 55 through the wrap
        // to 10; it returns false if the step is not met.
        const auto stepTo = [&](int step) {
            for (int i = 0; i < 200 && judge.RunCount() != step; ++i) {
                driver.frames(1);
            }
            return judge.RunCount() == step;
        };
        auto names = NoteNameMatcher::SplitNames(judge.octaveStep);
        ASSERT_EQ(names.size(), 3u);
        auto& queue = CommonParams::Instance().PitchDetectionResultQueue;
        ASSERT_TRUE(stepTo(c.firstAt));
        queue.Enqueue(testing_support::Detected({names[0], names[1]}));
        ASSERT_TRUE(stepTo(c.secondAt));
        EXPECT_FALSE(judge.isCheckPassNoteBool);
        std::string last = names[2];
        if (c.octaveOff) {
            // The name ends in its octave digit, so adding one to the last character turns G4 into
            // G5.
            last.back() = static_cast<char>(last.back() + 1);
        }
        queue.Enqueue(testing_support::Detected({last}));
        driver.frames(3);
        EXPECT_EQ(judge.isCheckPassNoteBool, c.answered);
        // The chord heard whole goes on, for the next case.
        queue.Enqueue(testing_support::Detected(names));
        driver.frames(3);
        ASSERT_TRUE(judge.isCheckPassNoteBool);
    }
}

TEST_F(ChordSceneTest, LeavingMidRunQueuesTheRunOnceAndAnIdleVisitRecordsNothing) {
    // An earlier exam's accuracy is not carried into a run without one.
    flow().testRealAccuracy = 90;
    bootChord();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    ASSERT_TRUE(playUntil([] { return flow().studyRightNote >= 6; }, 30));
    driver.engine().loadScene("Home");
    driver.frames(2);
    auto unsent = CacheDataChord::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_EQ(unsent[0].StudyRightNote(), 6);
    EXPECT_EQ(unsent[0].TestRealAccuracy(), "0");
    EXPECT_EQ(unsent[0].Score(), "0");
    EXPECT_EQ(unsent[0].Level(), "1");

    // This visit never presses play, so leaving it must add nothing: the list still holds the one
    // record from before.
    bootChord();
    driver.seconds(2);
    driver.engine().loadScene("Home");
    driver.frames(2);
    EXPECT_EQ(CacheDataChord::Instance().GetNotSubmitBeanList().size(), 1u);
}

TEST_F(ChordSceneTest, StoredLevelsOutOfRangeAreClampedBeforeUse) {
    CacheUserParameter& params = CacheUserParameter::Instance();
    struct Case {
        int stored;
        int shown;
        bool lastLevelPopup;
    };
    // Levels run from 1 to 31, so 40 becomes 31 and -3 becomes 1. The popup tells the learner that
    // the stored level lies past the last one, so 31 itself does not open it, and while it is open
    // the play button is hidden.
    for (const Case c : {Case{40, 31, true}, Case{-3, 1, false}, Case{31, 31, false}}) {
        SCOPED_TRACE(c.stored);
        params.setModelCurrentLevel(kLevelKey, c.stored);
        driver.engine().loadScene("Chord");
        driver.seconds(1.2f);
        EXPECT_EQ(controller().CurrenLevel(), c.shown);
        EXPECT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), std::to_string(c.shown));
        // The options table is indexed from zero: the clamped level 31 reads entry 30, where an
        // unclamped 40 would read entry 39.
        EXPECT_EQ(CommonParamsChord::Instance().currentSelectOption,
                  CommonParamsChord::selectOption1()[c.shown - 1]);
        EXPECT_EQ(driver.object("Canvas/MessagePopup(Clone)") != nullptr, c.lastLevelPopup);
        EXPECT_EQ(driver.active("Canvas/PlayButton"), !c.lastLevelPopup);
        if (c.lastLevelPopup) {
            driver.seconds(0.5f);
            shoot("chord-last-level");
        }
    }
    // From the clamped level the learner can go down.
    params.setModelCurrentLevel(kLevelKey, 40);
    driver.engine().loadScene("Chord");
    driver.seconds(1.2f);
    controller().leftButton();
    driver.frames(2);
    // 30 shows that the step down starts from the clamped 31; from the stored 40 it would have
    // given 39.
    EXPECT_EQ(controller().CurrenLevel(), 30);
}

TEST_F(ChordSceneTest, TheLevelButtonsStopAtTheFirstAndTheLastLevel) {
    CacheUserParameter& params = CacheUserParameter::Instance();
    bootChord();
    // At level 1 the button can still be clicked, but the level stays where it is.
    ASSERT_TRUE(driver.click("Canvas/TopBar/LeftButton"));
    driver.frames(2);
    EXPECT_EQ(controller().CurrenLevel(), 1);
    // The next level is open to try whatever was passed.
    ASSERT_TRUE(driver.click("Canvas/TopBar/RightButton"));
    driver.frames(2);
    EXPECT_EQ(controller().CurrenLevel(), 2);
    EXPECT_EQ(params.getModelCurrentLevel(kLevelKey), 2);
    // The stored level is changed behind the running controller, so the scene is loaded again to
    // take it up.
    params.setModelCurrentLevel(kLevelKey, 31);
    driver.engine().loadScene("Chord");
    driver.seconds(1.2f);
    ASSERT_TRUE(driver.click("Canvas/TopBar/RightButton"));
    driver.frames(2);
    EXPECT_EQ(controller().CurrenLevel(), 31);
    // The step past the last level is answered with a message, and both the shown and the stored
    // level stay at 31.
    EXPECT_TRUE(driver.object("Canvas/MessagePopup(Clone)"));
    EXPECT_EQ(params.getModelCurrentLevel(kLevelKey), 31);
}

TEST_F(ChordSceneTest, TheHintSwitchShowsAndHidesTheChordNamesOnTheStaff) {
    CacheUserParameter::Instance().SetChordTooltip(false);
    // Level 8 is used because its set contains inversions, whose names take two lines.
    CacheUserParameter::Instance().setModelCurrentLevel(kLevelKey, 8);
    bootChord();
    EXPECT_EQ(driver.text("Canvas/TopBar/TooltipButton"), "提示 关");
    // Walks everything below the measure parent with an explicit stack and collects the name
    // labels, hidden ones included. Each call searches afresh, so the checks after the click see
    // the staff as it is then.
    const auto labels = [&] {
        std::vector<engine::GameObject*> out;
        std::vector<engine::Transform*> pending{&driver.object(kMeasureParent)->transform()};
        while (!pending.empty()) {
            engine::Transform* t = pending.back();
            pending.pop_back();
            for (engine::Transform* child : t->children()) {
                if (child->gameObject().name() == NoteCollisionChord::kLabelName) {
                    out.push_back(&child->gameObject());
                }
                pending.push_back(child);
            }
        }
        return out;
    };
    ASSERT_EQ(labels().size(), 16u);
    for (auto* label : labels()) {
        EXPECT_FALSE(label->activeSelf());
    }
    ASSERT_TRUE(driver.click("Canvas/TopBar/TooltipButton"));
    EXPECT_EQ(driver.text("Canvas/TopBar/TooltipButton"), "提示 开");
    EXPECT_TRUE(CacheUserParameter::Instance().GetChordTooltip());
    int inversions = 0;
    for (auto* label : labels()) {
        EXPECT_TRUE(label->activeSelf());
        // An inversion's name keeps both its lines at the names' size.
        const auto* text = label->getComponent<ui::Text>();
        if (text->text.find('\n') != std::string::npos) {
            inversions += 1;
            // Two lines need more than twice the font size in height: at size 40 the label must be
            // at least 88 units high.
            EXPECT_GE(label->transform().sizeDelta().y, 2.2f * static_cast<float>(text->fontSize));
        }
    }
    // Without this the height check could pass on a staff that happened to hold no inversion.
    EXPECT_GT(inversions, 0);
    shoot("chord-level8-names");
}

TEST_F(ChordSceneTest, AChordLeftUnplayedOnTheInstrumentShowsTheKeyboardAtMostThreeTimes) {
    CacheUserParameter::Instance().setChordPitchType(2);
    bootChord();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    // Four chords are left waiting in turn. The keyboard slides in for all four, but the message
    // appears for the first three, and the cached counter ends at 3.
    for (int hint = 0; hint < 4; ++hint) {
        SCOPED_TRACE(hint);
        ASSERT_TRUE(playUntil([&] { return !halted().empty(); }, 10, Answer::Detections));
        // The judge asks after 2.5 s of a still staff.
        driver.seconds(3.5f);
        const bool shown = driver.active("Canvas/MessagePanel") &&
                           driver.text("Canvas/MessagePanel/TitleText") == "请在真钢琴上弹奏音符！";
        EXPECT_EQ(shown, hint < 3);
        EXPECT_GT(driver.object("Canvas/KeyboardSlide")->transform().localPosition().y, -400);
        if (hint == 0) {
            shoot("chord-hint");
        }
        // Now the chord is played. Once it has left the line, both the message and the keyboard
        // must go away again.
        ASSERT_TRUE(playUntil([&] { return halted().empty(); }, 2, Answer::Detections));
        driver.seconds(0.6f);
        EXPECT_FALSE(driver.active("Canvas/MessagePanel"));
        EXPECT_LT(driver.object("Canvas/KeyboardSlide")->transform().localPosition().y, -1000);
    }
    EXPECT_EQ(
        CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_CHORD_REAL_PIANO_TOAST),
        3);
}

TEST_F(ChordSceneTest, WithButtonsNoKeyboardIsOfferedAndTheBackKeyKeepsTheRun) {
    bootChord();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    ASSERT_TRUE(playUntil([&] { return !halted().empty(); }, 10));
    // As long as the wait that brings up the keyboard in the instrument test, so its absence here
    // comes from the input type and not from looking too early.
    driver.seconds(3.5f);
    EXPECT_LT(driver.object("Canvas/KeyboardSlide")->transform().localPosition().y, -1000);
    EXPECT_FALSE(driver.active("Canvas/MessagePanel"));
    driver.pressBack();
    driver.seconds(2);
    EXPECT_EQ(driver.engine().activeSceneName(), "Home");
    // Leaving by the back key records the unfinished run just as loading another scene does.
    EXPECT_EQ(CacheDataChord::Instance().GetNotSubmitBeanList().size(), 1u);
}

TEST_F(ChordSceneTest, AChordHeardWithTheHintsOffFlashesItsName) {
    CacheUserParameter::Instance().setChordPitchType(2);
    CacheUserParameter::Instance().SetChordTooltip(false);
    bootChord();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    ASSERT_TRUE(playUntil([&] { return !halted().empty(); }, 10, Answer::Detections));
    // Read while the chord is still halted; after the answer it is no longer in halted().
    const std::string label = halted().front()->realSolFaName;
    ASSERT_TRUE(playUntil([&] { return halted().empty(); }, 2, Answer::Detections));
    driver.frames(3);
    EXPECT_EQ(driver.text("Canvas/ChordView/ChordName"), label);
    // The flash is seen in the label's scale: above 0.5 shortly after the answer, and below it
    // again two seconds later.
    EXPECT_GT(driver.object("Canvas/ChordView/ChordName")->transform().localScale().x, 0.5f);
    driver.seconds(2);
    EXPECT_LT(driver.object("Canvas/ChordView/ChordName")->transform().localScale().x, 0.5f);
}

TEST_F(ChordSceneTest, ChordsLetThroughByTheDeveloperHookKeepTheNamesInStep) {
    bootChord();
    auto& hook = driver.object("Canvas")->addComponent<TestChordControllerScript>();
    hook.isPass = true;
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    // Nobody taps: the hook answers every chord at the line.
    for (int i = 0; i < 900 && flow().studyRightNote + flow().studyErrorNote < 5; ++i) {
        driver.frames(1);
    }
    ASSERT_EQ(flow().studyRightNote + flow().studyErrorNote, 5);
    hook.isPass = false;
    ASSERT_TRUE(playUntil([&] { return !halted().empty(); }, 10));
    // The chord at the line heads the names still to answer, so its own name answers it.
    EXPECT_EQ(CommonParamsChord::Instance().chordQueue.front(), halted().front()->realSolFaName);
    const int right = flow().studyRightNote;
    ASSERT_TRUE(playUntil([&] { return flow().studyRightNote > right; }, 5));
}

TEST_F(ChordSceneTest, TheSettingsButtonChoosesTheRealPianoAndTheSceneStartsAgainWithIt) {
    bootChord();
    ASSERT_TRUE(driver.click("Canvas/TopBar/SettingsButton"));
    driver.seconds(0.5f);
    const std::string popup = "Canvas/SettingsChordScenePopup(Clone)/Window/Panel";
    ASSERT_TRUE(driver.active(popup + "/Radio1"));
    shoot("chord-settings");
    ASSERT_TRUE(driver.click(popup + "/Radio2"));
    // The input type is saved by the popup itself; the test does not touch the cache. The wait
    // that follows covers the reload, after which the popup is gone and the run starts with
    // listening on and no buttons.
    ASSERT_TRUE(driver.click(popup + "/ConfirmButton"));
    driver.seconds(1.5f);
    EXPECT_EQ(CacheUserParameter::Instance().getChordPitchType(), 2);
    EXPECT_FALSE(driver.object("Canvas/SettingsChordScenePopup(Clone)"));
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_TRUE(options().Buttons().empty());
    EXPECT_TRUE(CommonParams::Instance().pianoPickBool);
}

}  // namespace

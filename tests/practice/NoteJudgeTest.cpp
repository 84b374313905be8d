/*
 * Plays built-in scores on the practice staff and checks how a note head's judge reacts to
 * detected pitches. A test boots the scene, runs frames until a head touches the line (isIn) or
 * the score halts (isMoveBool false), then puts results into the queue in CommonParams as the
 * detector would. Verdicts are read back from shared singletons: counters from
 * BaseCommonParamsFlow, movement from CommonParams. Tests that change flags such as pianoPickBool
 * or isStudyBool do so before Boot.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "foundation/Manager/EventManager.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/TestSongControllerScript.h"
#include "tests/practice/PracticeStaffScene.h"
#include "tests/practice/PracticeStores.h"
#include "tests/support/DetectedPitches.h"
#include "tests/support/SceneDriver.h"

namespace {

using practice_staff::Column;

using testing_support::Detected;

class NoteJudgeTest : public ::testing::Test {
  protected:
    NoteJudgeTest() { EventManager::RemoveEventListener(); }
    // Handlers added by Listen capture this fixture, so they have to be gone before its members
    // are destroyed; a later event would otherwise write into a dead vector.
    ~NoteJudgeTest() override { EventManager::RemoveEventListener(); }

    // Registering just stores the score. The heads come into being when boot loads the scene, so
    // Judge must not be called before this.
    void Boot(std::vector<Column> score) {
        practice_staff::Register(driver.engine(), std::move(score));
        ASSERT_TRUE(driver.boot(practice_staff::kScene));
    }
    // The judge sits on the glyph below the container that HeadPath names, hence the search in
    // children. The column is an index into the booted score, not a beat.
    BaseNoteCollisionFlow& Judge(int column, bool treble = true) {
        auto* head = driver.object(practice_staff::HeadPath(column, treble));
        EXPECT_NE(head, nullptr);
        return *head->getComponentInChildren<BaseNoteCollisionFlow>(true);
    }
    // Runs frames until the condition holds; the engine time then, or -1 after `limit` s.
    double RunUntil(const std::function<bool()>& done, float limit = 10) {
        // The limit counts engine time, not wall time. The condition is tested before a frame is
        // run, so one that already holds costs no frame, and the -1 lets callers detect a timeout
        // with ASSERT_GT(..., 0).
        const double end = Now() + limit;
        while (Now() < end) {
            if (done())
                return Now();
            driver.frames(1);
        }
        return -1;
    }
    double Now() { return driver.engine().time().time; }
    double UntilHalted() {
        return RunUntil([] { return !CommonParams::Instance().isMoveBool; });
    }
    void Answer(std::vector<std::string> names) {
        common.PitchDetectionResultQueue.Enqueue(Detected(std::move(names)));
    }
    void Listen(EventType type) {
        EventManager::AddEventListener(type, EventManager::EventHandler([this](const EventData& d) {
                                           // The pointer form of any_cast gives null instead of
                                           // throwing, so an event whose data is not a string is
                                           // recorded with an empty payload.
                                           const auto* text = std::any_cast<std::string>(&d.data);
                                           events.push_back({d.type, text ? *text : "", Now()});
                                       }));
    }

    struct Seen {
        EventType type;
        std::string payload;
        double time;
    };
    // Order matters: the stores are set up before the driver and before the singletons below are
    // fetched, and they outlive the driver's scene on the way down.
    PracticeStores stores;
    testing_support::SceneDriver driver;
    CommonParams& common = CommonParams::Instance();
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    std::vector<Seen> events;
};

TEST_F(NoteJudgeTest, ANoteAnsweredBeforeItsHaltNeverStopsTheScore) {
    Boot({{0, "C4", ""}});
    ASSERT_GT(RunUntil([&] { return Judge(0).isIn; }), 0);
    Answer({"C4"});
    bool everHalted = false;
    // The flag is sampled on each frame, since a short halt could be over by the time the verdict
    // arrives. The return value is not needed: after a timeout the queue would be empty and fail
    // the last check.
    RunUntil([&] {
        everHalted = everHalted || !common.isMoveBool;
        return !flow.successQueue.empty();
    });
    EXPECT_FALSE(everHalted);
    EXPECT_EQ(flow.studyRightNote, 1);
    EXPECT_EQ(flow.successQueue, (std::deque<int>{1}));
}

TEST_F(NoteJudgeTest, RightWithinASecondOfTheHaltWrongAfterIt) {
    // The waits lie on either side of the limit: an answer 0.6 s after the halt counts as right,
    // one after 1.3 s as an error, and both let the score move on.
    for (const auto& [wait, right] : {std::pair{0.6f, true}, std::pair{1.3f, false}}) {
        SCOPED_TRACE(wait);
        // Both rounds use the same singletons, so the counters and the halt flag must be reset
        // between them. Each round also boots its own driver; the fixture's driver stays idle
        // here.
        BaseCommonParamsFlow::ResetForTests();
        CommonParams::ResetForTests();
        testing_support::SceneDriver local;
        practice_staff::Register(local.engine(), {{0, "C4", ""}});
        ASSERT_TRUE(local.boot(practice_staff::kScene));
        auto& params = CommonParams::Instance();
        auto& counters = BaseCommonParamsFlow::Instance();
        while (params.isMoveBool)
            local.frames(1);
        local.seconds(wait);
        EXPECT_FALSE(params.isMoveBool);
        params.PitchDetectionResultQueue.Enqueue(Detected({"C4"}));
        local.frames(2);
        EXPECT_TRUE(params.isMoveBool);  // answered: the score goes on
        // The counters are read two seconds later, so the test does not demand that they change in
        // the very step that resumes the score.
        local.seconds(2);
        EXPECT_EQ(counters.studyRightNote, right ? 1 : 0);
        EXPECT_EQ(counters.studyErrorNote, right ? 0 : 1);
    }
}

TEST_F(NoteJudgeTest, ARepeatedNoteWaitsForAFreshOnset) {
    common.pianoPickBool = true;
    Boot({{0, "C4", ""}, {1, "C4", ""}});
    ASSERT_GT(RunUntil([&] { return Judge(0).isIn; }), 0);
    EXPECT_TRUE(CommonParams::IS_NEW_PITCH);
    Answer({"C4"});
    ASSERT_GT(RunUntil([&] { return Judge(1).isIn; }), 0);
    // Touching the second C4 marks it as a repeat and clears IS_NEW_PITCH. While that flag is
    // down, a matching name does not pass, because it may be the first note still sounding.
    EXPECT_TRUE(common.IsHighNoteRepeat);
    EXPECT_FALSE(CommonParams::IS_NEW_PITCH);
    Answer({"C4"});  // the ringing first note: no new onset
    ASSERT_GT(UntilHalted(), 0);
    driver.seconds(0.3f);
    EXPECT_FALSE(common.isMoveBool);
    EXPECT_FALSE(Judge(1).isCheckPassNoteBool);

    CommonParams::IS_NEW_PITCH = true;  // the detector heard a new attack
    Answer({"C4"});
    driver.frames(2);
    EXPECT_TRUE(Judge(1).isCheckPassNoteBool);
    EXPECT_TRUE(common.isMoveBool);
}

TEST_F(NoteJudgeTest, AChordPassesInTheStepOfItsLastName) {
    Boot({{0, "C4|E4|G4", ""}});
    ASSERT_GT(UntilHalted(), 0);
    auto& judge = Judge(0);
    // The note view drew the head and gave its judge the chord's names.
    EXPECT_EQ(judge.gameObject().name(), BaseNoteCollisionFlow::kGlyphClone);
    EXPECT_EQ(judge.octaveStep, "C4|E4|G4");
    EXPECT_FALSE(judge.chordScenobList.empty());
    Answer({"C4"});
    driver.frames(2);  // frames of 1/60 s: each pair holds a fixed step
    Answer({"E4", "A5"});
    driver.frames(2);
    EXPECT_FALSE(judge.isCheckPassNoteBool);
    // Names found in earlier steps stay found, and the stray A5 does not hold E4 back: the list
    // shrinks from C4, E4, G4 to G4 alone.
    EXPECT_EQ(judge.octaveStepList(), (std::vector<std::string>{"G4"}));
    Answer({"G4"});
    driver.frames(2);
    EXPECT_TRUE(judge.isCheckPassNoteBool);
    // Passing leaves the queue empty, so these results cannot go on to answer a later head.
    EXPECT_EQ(common.PitchDetectionResultQueue.Count(), 0u);
}

TEST_F(NoteJudgeTest, TheHintKeyboardIsAskedForOnceAndHiddenByTheAnswer) {
    common.pianoPickBool = true;
    Listen(EventType::ShowKeyBoard88);
    Listen(EventType::HiddenKeyBoard88);
    Boot({{0, "C4|E4", ""}});
    const double halted = UntilHalted();
    ASSERT_GT(halted, 0);
    // The still score stops reporting contact after the sleep delay; the wait runs from there.
    driver.seconds(2.7f);
    // The two waits bracket the delay: nothing has been asked for 2.7 s after the halt, and one
    // request is there by 3.3 s.
    EXPECT_TRUE(events.empty());
    driver.seconds(0.6f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EventType::ShowKeyBoard88);
    EXPECT_EQ(events[0].payload, "C4|E4");
    driver.seconds(3);
    EXPECT_EQ(events.size(), 1u);

    Answer({"C4", "E4"});
    driver.frames(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, EventType::HiddenKeyBoard88);
    EXPECT_EQ(events[1].payload, "C4|E4");
}

TEST_F(NoteJudgeTest, BothStavesMustBeAnsweredBeforeTheScoreResumes) {
    // One column with a name on each staff makes two heads at the same x, so both judges share a
    // single halt.
    Boot({{0, "C5", "C3"}});
    ASSERT_GT(UntilHalted(), 0);
    driver.frames(2);
    EXPECT_FALSE(common.isUpPass);
    EXPECT_FALSE(common.isDownPass);
    Answer({"C5"});
    driver.frames(2);
    // The treble verdict alone raises isUpPass; the score stays halted until the bass judge has
    // its name too. Each head then counts separately, which gives the 2 below.
    EXPECT_TRUE(common.isUpPass);
    EXPECT_FALSE(common.isMoveBool);
    Answer({"C3"});
    driver.frames(2);
    EXPECT_TRUE(common.isMoveBool);
    driver.seconds(2);
    EXPECT_EQ(flow.studyRightNote, 2);
}

TEST_F(NoteJudgeTest, WithTheTestHookEveryNotePassesWithoutHalting) {
    Boot({{0, "C4", ""}, {1, "D4", ""}});
    // The hook goes in after the boot but before the first head reaches the line. Nothing is
    // answered in this test, so both passes come from isPass.
    driver.object("Canvas")->addComponent<TestSongControllerScript>().isPass = true;
    bool everHalted = false;
    RunUntil([&] {
        everHalted = everHalted || !common.isMoveBool;
        return flow.successQueue.size() == 2;
    });
    EXPECT_FALSE(everHalted);
    EXPECT_EQ(flow.studyRightNote, 2);
}

TEST_F(NoteJudgeTest, BadResultsAndEmptyHeadsPassNothing) {
    // The second head is drawn as B4, but the scene clears the names of its judge.
    Boot({{0, "C4", ""}, {1, "B4", "", true}});
    ASSERT_GT(UntilHalted(), 0);
    // Sixty frames of 1/60 s hold the halt for a second, so the C4 sent afterwards counts as an
    // error. The names fail for different reasons: empty, lower case, trailing space, unknown
    // letter, no octave. The bare result carries no names at all.
    for (int i = 0; i < 60; ++i) {
        Answer({"", "c4", "C4 ", "H4", "C#"});
        common.PitchDetectionResultQueue.Enqueue(PitchDetectionResult{});
        driver.frames(1);
    }
    EXPECT_FALSE(common.isMoveBool);
    Answer({"C4"});
    driver.frames(2);
    ASSERT_TRUE(common.isMoveBool);
    // The head without names halts like any other and nothing answers it.
    ASSERT_GT(RunUntil([&] { return Judge(1).isIn && !common.isMoveBool; }), 0);
    // An empty name must not match an empty list of names, and neither may the C4 that answered
    // the head before.
    Answer({""});
    Answer({"C4"});
    driver.seconds(1);
    EXPECT_FALSE(common.isMoveBool);
    EXPECT_FALSE(Judge(1).isCheckPassNoteBool);
    EXPECT_EQ(flow.studyErrorNote, 1);  // the first, answered late
}

TEST_F(NoteJudgeTest, ExamHitsCountCombosAndRollTheScore) {
    common.pianoPickBool = true;
    flow.isStudyBool = false;
    Boot({{0, "C4", ""}, {1, "D4", ""}, {2, "E4", ""}});
    for (int i = 0; i < 3; ++i) {
        // Answering on contact, before the halt, keeps the hits in an unbroken row, which the
        // combo of 3 depends on.
        ASSERT_GT(RunUntil([&] { return Judge(i).isIn; }), 0);
        Answer({Judge(i).octaveStep});
        driver.frames(3);
    }
    driver.seconds(0.5f);
    EXPECT_EQ(flow.comboNumber, 3);
    EXPECT_EQ(flow.levelFinalScore, 108);  // (10 + 13 + 13) x 3
    EXPECT_EQ(driver.text("Combo/ComboText"), "连击 <color=orange>3</color>");
    EXPECT_TRUE(driver.active("Combo/ComboImg"));
    // The label rolls up to the total, so it is read after a further three seconds; 108 is then
    // shown padded to four digits.
    driver.seconds(3);
    EXPECT_EQ(driver.text("Combo/ScoreText"), "0108");
    EXPECT_FALSE(driver.active("Combo/ComboImg"));  // the combo ran out
}

}  // namespace

namespace {

TEST_F(NoteJudgeTest, TheResultPopupOpensWhenEveryNoteIsJudged) {
    flow.isStudyBool = false;
    Boot({{0, "C4", ""}, {1, "D4", ""}, {2, "E4", ""}});
    // Two heads are answered on contact. The third gets its name 1.5 s after the halt, past the
    // one-second limit, and so becomes the single error.
    for (int i = 0; i < 2; ++i) {
        ASSERT_GT(RunUntil([&] { return Judge(i).isIn; }), 0);
        Answer({Judge(i).octaveStep});
    }
    ASSERT_GT(UntilHalted(), 0);  // the third waits too long
    driver.seconds(1.5f);
    Answer({"E4"});
    // E4 is queued but no frame has run since, so the third head has no verdict yet and the popup
    // must still be closed.
    EXPECT_FALSE(driver.active("LevelUpPopup"));
    ASSERT_GT(RunUntil([&] { return driver.active("LevelUpPopup"); }), 0);
    // Two right out of three is 66.667 percent, which RunEnd in the scene rounds to 66.67 and the
    // popup prints as 67%. The run counts as not passed, so the button offers another try.
    EXPECT_FLOAT_EQ(flow.testRealAccuracy, 66.67f);
    driver.seconds(2.2f);
    EXPECT_EQ(driver.text("LevelUpPopup/NextText"), "再练一次");
    EXPECT_TRUE(driver.active("LevelUpPopup/ExamNotPass"));
    EXPECT_EQ(driver.text("LevelUpPopup/Success"), "67%");
}

}  // namespace

namespace {

// The detection worker fills the queue from its own thread while the judge copies and empties
// it in fixed steps: wrong names never pass, the right one does, nothing is torn.
TEST_F(NoteJudgeTest, AWorkerThreadFillsTheQueueWhileTheJudgeEmptiesIt) {
    common.pianoPickBool = true;
    Boot({{0, "A4", ""}});
    ASSERT_GT(UntilHalted(), 0);
    // The worker sets 1 and 3, the test thread sets 2. Seeing 1 therefore means that all 2000
    // wrong results are in the queue, and seeing 3 that the right one is.
    std::atomic<int> phase{0};  // 1: wrong names sent; 2: send the right one; 3: sent
    // Use EXPECT, not ASSERT, between here and the join: an early return would destroy a running
    // std::thread, which ends the whole process.
    std::thread worker([&] {
        for (int i = 0; i < 2000; ++i)
            common.PitchDetectionResultQueue.Enqueue(Detected({"G4", "B4"}));
        phase = 1;
        while (phase != 2)
            std::this_thread::yield();
        common.PitchDetectionResultQueue.Enqueue(Detected({"B4", "A4"}));
        phase = 3;
    });
    while (phase != 1)
        driver.frames(1);  // the judge works while the worker adds
    driver.frames(2);
    EXPECT_FALSE(Judge(0).isCheckPassNoteBool);
    // Nothing was added during the last two frames and results are still there: wrong names do not
    // drain the queue, whereas the pass below does.
    EXPECT_GT(common.PitchDetectionResultQueue.Count(), 0u);
    phase = 2;
    while (phase != 3)
        driver.frames(1);
    worker.join();
    // The right result may have arrived after the last fixed step, so two more frames give the
    // judge a step that sees it.
    driver.frames(2);
    EXPECT_TRUE(Judge(0).isCheckPassNoteBool);
    EXPECT_EQ(common.PitchDetectionResultQueue.Count(), 0u);
    EXPECT_TRUE(common.isMoveBool);
}

}  // namespace

/*
 * Drives the whole Rhythm scene through simulated taps, clicks and time, then checks what a
 * learner sees, what the model holds and what reaches the record queue or the backend. State that
 * the scene reads at start (weights served by the backend, hands mode, stored level, login) is set
 * before the boot. A start click arms a run, playRun taps it until it is judged, and the counts,
 * score text, marks and record are read after that. Caches and the model are singletons, so they
 * carry state from one scene load to the next inside a test. The level list and the tutorial
 * overlay are tested on the same scene, and the parser of the level list on its own.
 */
#include "tests/rhythm/RhythmSceneFixture.h"
#include "tests/support/TutorialProbe.h"

#include "Rhythm/LevelHistoryController.h"
#include "app/SoundCatalog.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/RhythmHttp.h"
#include "foundation/Util/CommonParams.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundPool.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/DrawSymbol/ParamsGetter.h"

namespace {

using Fault = backend::TestBackend::Fault;
// Exists only once an exercise has been drawn, so its absence stands for the failure view in the
// tests below. The measures below it are numbered from 1.
constexpr const char* kParagraph = "Canvas/Stave View/Paragraph1";

class RhythmSceneTest : public RhythmSceneFixture {
  protected:
    // Gives 0 for a hand that the mode does not use, because onsets returns an empty list when
    // there is no controller.
    std::size_t notes(bool right) { return onsets(right).size(); }
    // This and errorOf dereference the hand's controller, so they may be called only for a hand
    // that is in the current mode.
    static int rightOf(bool right) { return static_cast<int>(hand(right)->rightNumber); }
    static int errorOf(bool right) { return static_cast<int>(hand(right)->errorNumber); }
    // Counts direct children by exact name. A missing box also gives 0, so an expected 0 proves
    // something only beside another check that finds the box, as with the red marks in the first
    // test.
    std::size_t marks(const std::string& box, const std::string& kind) {
        std::size_t n = 0;
        if (auto* parent = driver.object(box)) {
            for (auto* child : parent->transform().children()) {
                n += child->gameObject().name() == kind;
            }
        }
        return n;
    }
};

// Follows one run from the drawn exercise to the stored record. The default mode is the right hand
// alone, so the low staff and the left controller must be missing.
TEST_F(RhythmSceneTest, ARightHandLevelTappedOnTheBeatScoresFullMarksAndIsSent) {
    const std::string member = logIn();
    bootRhythm();
    EXPECT_TRUE(screen.isLandscape());
    EXPECT_EQ(CommonParams::RunModel, ModelName::Rhythm);
    ASSERT_TRUE(driver.object(kParagraph));
    EXPECT_TRUE(driver.object(std::string(kParagraph) + "/Measure4"));
    EXPECT_FALSE(driver.object(std::string(kParagraph) + "/Measure5"));
    EXPECT_FALSE(driver.object(std::string(kParagraph) + "/Measure1/LowNote01"));
    EXPECT_TRUE(hand(false) == nullptr);
    EXPECT_EQ(driver.text(kStatus), RhythmController::kStoppedText);
    // The backend's list has one level per hand.
    EXPECT_EQ(CacheUserParameter::Instance().getModelMaxLevel("rhythmRight"), 1);
    shoot("rhythm-one-hand-ready");

    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(driver.text(kStatus), RhythmController::kStartedText);
    EXPECT_EQ(driver.text("Canvas/PlayButton"), RhythmController::kRestartLabel);
    EXPECT_TRUE(driver.active("Canvas/CountDownBox"));
    // One second a beat, the length that belongs to speed option 2, which is selected when nothing
    // has been stored.
    EXPECT_FLOAT_EQ(model().oneBeatDuration, 1);
    playRun(
        {true}, [](bool, std::size_t) { return 0.f; }, TapBy::Key);
    EXPECT_FALSE(controller().RunArmed());
    EXPECT_EQ(rightOf(true), static_cast<int>(notes(true)));
    EXPECT_EQ(errorOf(true), 0);
    EXPECT_EQ(driver.text(kScore), "100");
    EXPECT_EQ(driver.text(kStatus), "哇，节奏很准哦！可以挑战下一级了");
    driver.seconds(1.2f);
    shoot("rhythm-one-hand-judged");
    const std::string box = "Canvas/RightTimeLine/RightTimeLineBox";
    EXPECT_EQ(marks(box + "/PlayHit", "RhythmPHit(Clone)"), notes(true));
    EXPECT_EQ(marks(box + "/CorrectHitl", "RhythmCHit(Clone)"), notes(true));
    EXPECT_EQ(marks(box + "/CorrectHitl", "RhythmRedCHit(Clone)"), 0u);
    // Four measure lines and twelve bar lines make 16, one line for every beat of four measures of
    // four beats.
    EXPECT_EQ(marks(box, "RhythmMeasureLine(Clone)"), 4u);
    EXPECT_EQ(marks(box, "RhythmBarLine(Clone)"), 12u);

    // The record is sent in the background, so the test waits for it and then checks that exactly
    // one arrived.
    ASSERT_TRUE(waitFor([&] { return !backend.received(kAddPath).empty(); }));
    const auto sent = backend.received(kAddPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("level"), "1");
    EXPECT_EQ(sent[0].field("score"), "100");
    // In records 2 stands for the right hand alone and 3 for both hands. In the weight rows the
    // same field names a single hand: 2 for the right, 1 for the left.
    EXPECT_EQ(sent[0].field("modelType"), "2");
    EXPECT_EQ(sent[0].field("rightNote"), std::to_string(notes(true)));
    EXPECT_EQ(sent[0].field("errorNote"), "0");
    ASSERT_TRUE(waitFor([] { return CacheDataRhythm::Instance().GetNotSubmitBeanList().empty(); }));
    EXPECT_EQ(backend.store().results("rhythm")[0].memberId, member);
    // Taps after the run are no part of it.
    driver.pressKey(engine::Key::J);
    EXPECT_EQ(hand(true)->lineTimeList.size(), notes(true));
}

// Checks that the totals of the context are the sum of both hands and that one score is worked out
// from them. The pads are tapped by pointer here, where the other runs use keys.
TEST_F(RhythmSceneTest, ABothHandsLevelTappedOnThePadsAddsTheHandsTogether) {
    saveHands("Both");
    bootRhythm();
    ASSERT_TRUE(driver.object(std::string(kParagraph) + "/Measure1/LowNote01"));
    ASSERT_TRUE(driver.object(std::string(kParagraph) + "/Measure1/HighNote01"));
    ASSERT_TRUE(hand(false));
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    driver.seconds(1.1f);
    shoot("rhythm-both-hands-started");
    // The last two left-hand notes are not tapped: their taps would come after the run.
    const std::size_t leftNotes = notes(false);
    playRun(
        {true, false},
        [&](bool right, std::size_t k) { return !right && k >= leftNotes - 2 ? 20.f : 0.f; },
        TapBy::Pointer);
    EXPECT_EQ(rightOf(true), static_cast<int>(notes(true)));
    EXPECT_EQ(errorOf(true), 0);
    const int right = static_cast<int>(notes(true) + leftNotes - 2);
    EXPECT_EQ(BothHandsContext::Instance().RightNumbe(), right);
    EXPECT_EQ(BothHandsContext::Instance().ErrorNumber(), 2);
    // The cast cuts the fraction off. With 16 notes a hand, right would be 16 + 14 = 30, and 100 -
    // 3.33 = 96.67 would become 96.
    const int expected = static_cast<int>(100.0 - 100.0 / right);
    EXPECT_EQ(driver.text(kScore), std::to_string(expected));
    driver.seconds(1.2f);
    shoot("rhythm-both-hands-judged");
    // Not logged in: the record waits on the device.
    const auto unsent = CacheDataRhythm::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_EQ(unsent[0].ModelType(), "3");
    EXPECT_EQ(unsent[0].Score(), std::to_string(expected));
    EXPECT_EQ(unsent[0].RightNote(), right);
    EXPECT_EQ(unsent[0].ErrorNote(), 2);
    EXPECT_TRUE(backend.received(kAddPath).empty());
}

// Each hint needs its own trigger and then a second try to prove that it does not come back: the
// arrow hint after a full score at level 1, the difficulty hint at the first start of level 7.
TEST_F(RhythmSceneTest, AFullScoreAtLevelOneAndTheFirstStartAtLevelSevenGiveTheirHintsOnce) {
    quartersOnly(7);
    bootRhythm();
    // Lets 0.6 s pass before it looks, so a toast has time to appear. An empty string means that
    // none is showing.
    const auto toast = [&] {
        driver.seconds(0.6f);
        return driver.active("Canvas/MessageToast") ? driver.text("Canvas/MessageToast") : "";
    };
    // An ASSERT that fails in here leaves only the lambda, and the test body goes on with the next
    // line.
    const auto fullRun = [&] {
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        playRun(
            {true}, [](bool, std::size_t) { return 0.f; }, TapBy::Key);
        ASSERT_EQ(driver.text(kScore), "100");
    };
    // No full score exists yet, so this start must give no hint. The run it begins is not played:
    // the click in fullRun restarts it.
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(driver.active("Canvas/BeginShowText"));
    fullRun();
    driver.frames(2);
    EXPECT_TRUE(driver.object("Canvas/TopBar/RightButton")
                    ->getComponent<engine::Animator>()
                    ->isInState("Active"));
    // The hint comes with the start after the full run, not with the judgement itself, and the
    // cache flag checked below is set at the same time.
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_NE(toast().find("左右箭头"), std::string::npos);
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_RHYTHM_LEVELMOVE),
              1);
    // Long enough for the toast to go away. Without the pause the old toast could be taken for a
    // new one at the next check.
    driver.seconds(4);
    EXPECT_FALSE(driver.active("Canvas/MessageToast"));
    fullRun();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(toast(), "");

    // Six clicks, from level 1 to level 7. This needs the seven rows for each hand that
    // quartersOnly(7) serves.
    for (int level = 2; level <= 7; ++level) {
        ASSERT_TRUE(driver.click("Canvas/TopBar/RightButton"));
    }
    ASSERT_EQ(model().currenLevel, 7);
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_FALSE(driver.active("Canvas/BeginShowText"));
    EXPECT_NE(toast().find("困难"), std::string::npos);
    driver.seconds(4);
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(toast(), "");
}

// Compares the number of busy streams before and after one tap, once the scene has been loaded
// again, and then checks that leaving the scene clears the context's pool.
TEST_F(RhythmSceneTest, ATapSoundsThroughThePoolOfTheSceneThatIsLoadedNow) {
    // The sound pool plays into a mixer nobody pulls: its streams stay busy once started.
    platform::Services table = platform::Services::current();
    table.mixer = std::make_shared<audio::Mixer>();
    // The services table keeps only a pointer to this library, so it has to outlive the scenes
    // that play from it.
    audio::ClipLibrary clips(app::soundRecipe, stores.folder() / "sounds");
    table.clips = &clips;
    stores.install(table);
    quartersOnly(1);
    bootRhythm();
    // Only checked for null. It belongs to the scene that is about to be replaced and must not be
    // used after the reload, so the pool is fetched again below.
    const audio::SoundPool* first = BothHandsContext::Instance().SoundPool();
    ASSERT_TRUE(first);
    // Loading the scene again (as a level choice does) leaves the new scene's pool in place,
    // whatever order the old scene goes in.
    driver.engine().loadScene("Rhythm");
    bootRhythm();
    const audio::SoundPool* pool = BothHandsContext::Instance().SoundPool();
    ASSERT_TRUE(pool);
    // Taken right before the tap. As started streams stay busy, the difference is exactly the
    // number of sounds the tap began.
    const int before = pool->activeStreams();
    driver.pressKey(engine::Key::J);
    EXPECT_EQ(pool->activeStreams(), before + 1);
    driver.engine().loadScene("Home");
    driver.frames(2);
    EXPECT_FALSE(BothHandsContext::Instance().SoundPool());
}

// Shifts one hand at a time and keeps the other on the beat, which shows both the tolerance and
// that one hand's errors do not leak into the other's counts.
TEST_F(RhythmSceneTest, TapsEarlyOnTimeAndLateAreJudgedPerHandWithinAFifthOfABeat) {
    quartersOnly(1);
    saveHands("Both");
    bootRhythm();
    ASSERT_EQ(notes(true), 16u);
    ASSERT_EQ(notes(false), 16u);
    struct Case {
        bool right;
        float offset;  // beats, on every note after the first
        bool counts;
    };
    // The offsets lie on both sides of the limit of 0.2 beats: 0.1 is inside and 0.3 is outside,
    // early and late alike. No case sits on the limit itself, where frame timing could decide.
    const Case cases[] = {
        {true, -0.3f, false}, {true, -0.1f, true}, {true, 0, true},
        {true, 0.1f, true},   {true, 0.3f, false}, {false, -0.3f, false},
        {false, -0.1f, true}, {false, 0.1f, true}, {false, 0.3f, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        playRun(
            {true, false},
            [&](bool right, std::size_t) { return right == c.right ? c.offset : 0.f; }, TapBy::Key);
        // playRun also gives up after a fixed number of frames, so this makes sure that the run
        // was really judged before its counts are read.
        ASSERT_FALSE(controller().RunArmed());
        // playRun never shifts a hand's first note, so one hit remains even in the failing cases:
        // 1 right and 15 wrong out of 16.
        const int hit = c.counts ? 16 : 1;
        EXPECT_EQ(rightOf(c.right), hit) << c.right << " " << c.offset;
        EXPECT_EQ(errorOf(c.right), 16 - hit) << c.right << " " << c.offset;
        EXPECT_EQ(rightOf(!c.right), 16) << c.right << " " << c.offset;
        EXPECT_EQ(errorOf(!c.right), 0) << c.right << " " << c.offset;
    }
    // Nobody is logged in, so each of the nine runs leaves one record in the queue.
    EXPECT_EQ(CacheDataRhythm::Instance().GetNotSubmitBeanList().size(), std::size(cases));
}

// The lowest end of the score: with no right note the result is 0, and the run is still recorded.
TEST_F(RhythmSceneTest, ARunWithoutARightTapScoresZero) {
    quartersOnly(1);
    bootRhythm();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    // Every tap half a beat after a click.
    playRun(
        {true}, [](bool, std::size_t) { return 0.5f; }, TapBy::Key, 0.5f);
    EXPECT_EQ(rightOf(true), 0);
    EXPECT_EQ(errorOf(true), 16);
    EXPECT_EQ(driver.text(kScore), "0");
    EXPECT_EQ(driver.text(kStatus), "加油哦，试试右上角的试听吧");
    EXPECT_EQ(marks("Canvas/RightTimeLine/RightTimeLineBox/CorrectHitl", "RhythmRedCHit(Clone)"),
              16u);
    const auto unsent = CacheDataRhythm::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_EQ(unsent[0].Score(), "0");
}

// Twelve levels are served so that 11 is a real level and is not cut down to the last one. Three
// measures of four beats after a count-in of four clicks make 4 + 12 = 16 clicks.
TEST_F(RhythmSceneTest, LevelElevenDrawsThreeMeasuresAndItsAuditionStopsAfterSixteenClicks) {
    quartersOnly(12);
    CacheUserParameter::Instance().setModelCurrentLevel("rhythm", 11);
    bootRhythm();
    EXPECT_EQ(model().drawMeasureNumber, 3);
    EXPECT_TRUE(driver.object(std::string(kParagraph) + "/Measure3"));
    EXPECT_FALSE(driver.object(std::string(kParagraph) + "/Measure4"));
    EXPECT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), "11");

    ASSERT_TRUE(driver.click("Canvas/AuditionButton"));
    std::vector<std::string> statuses;
    std::vector<float> markerX;
    int clicks = 0;
    float last = model().intervalTime;
    // Both limits only keep the loop finite if the audition never ends. The normal way out is the
    // break below.
    for (int i = 0; i < 60 * 25 && clicks < 40; ++i) {
        driver.frames(1);
        // Keeps a status only when it differs from the one before, so the list is the sequence of
        // texts, whatever number of frames each one stays.
        if (statuses.empty() || statuses.back() != driver.text(kStatus)) {
            statuses.push_back(driver.text(kStatus));
        }
        // The time since the last click grows until a click resets it, so a smaller value than in
        // the pass before means that a click has sounded.
        if (model().intervalTime < last) {
            clicks += 1;
            if (auto* marker = driver.object(std::string(kParagraph) + "/RhythmPHit(Clone)")) {
                markerX.push_back(marker->transform().anchoredPosition().x);
            }
            // Tested after the click has been counted and the marker read, so the last click is
            // part of both results.
            if (model().listenBeatCount < 0) {
                break;
            }
        }
        last = model().intervalTime;
        // A tap while the audition plays is no run.
        if (clicks == 6 && !model().theFirstPorint) {
            driver.pressKey(engine::Key::J);
        }
    }
    EXPECT_EQ(clicks, 16);
    EXPECT_EQ(
        (std::vector<std::string>{RhythmController::kStoppedText, "试听开始：3", "试听开始：2",
                                  "试听开始：1", "正在试听...", "试听结束,请开始！"}),
        statuses);
    // One position for each click also proves that the marker was there at all of them. The
    // indexes below rely on this size.
    ASSERT_EQ(markerX.size(), 16u);
    // Still through the count-in, then one beat further at every click from the fifth on.
    const float beat = ParamsGetter::Instance().GetUnifiedLenght();
    // Indexes 0 to 3 are the count-in and index 4 is the fifth click. From index 4 to index 14
    // there are ten clicks, hence ten beat lengths.
    EXPECT_FLOAT_EQ(markerX[3], markerX[0]);
    EXPECT_FLOAT_EQ(markerX[4] - markerX[3], beat);
    EXPECT_FLOAT_EQ(markerX[14] - markerX[4], 10 * beat);
    EXPECT_FALSE(model().theFirstPorint);
    EXPECT_EQ(model().audioBeatCount, -1);
    driver.seconds(3);
    EXPECT_TRUE(CacheDataRhythm::Instance().GetNotSubmitBeanList().empty());
    EXPECT_FALSE(driver.object(std::string(kParagraph) + "/RhythmPHit(Clone)"));
}

// Counts how often each pad lights up during an audition of 16 quarters a hand. A note that was
// skipped because no fixed step met its onset would make the count fall short.
TEST_F(RhythmSceneTest, EveryNoteOfTheAuditionLightsItsPadAlsoBetweenFixedSteps) {
    // At 90 beats per minute most onsets (0.67 s, 1.33 s, ...) fall between two fixed steps.
    quartersOnly(1);
    saveHands("Both");
    // Has to be stored before the boot. Speed 3 gives beats of 2/3 s.
    CacheUserParameter::Instance().setRhythmSpeedType(3);
    bootRhythm();
    ASSERT_TRUE(driver.click("Canvas/AuditionButton"));
    const auto lit = [&](bool right) {
        auto* pad = driver.object(right ? kRightPad : kLeftPad);
        return pad->getComponent<ui::Image>()->color == BothHandsController::kPressedColor;
    };
    int flashes[2] = {0, 0};
    bool was[2] = {false, false};
    for (int i = 0; i < 60 * 20 && model().listenBeatCount != -1; ++i) {
        driver.frames(1);
        for (int h = 0; h < 2; ++h) {
            const bool now = lit(h == 0);
            // Adds one only when the pad turns from dark to lit, so a flash that lasts several
            // frames counts once. Two notes in a row count as two only if the pad is seen dark
            // between them.
            flashes[h] += now && !was[h];
            was[h] = now;
        }
    }
    EXPECT_EQ(flashes[0], 16);
    EXPECT_EQ(flashes[1], 16);
}

// Runs the same boot with different replies. An unusable reply leads to the failure view, unless
// weights kept on the device can take its place.
TEST_F(RhythmSceneTest, BadOrMissingWeightsShowTheFailureViewUnlessTheDeviceKeptSome) {
    struct Case {
        const char* what;
        std::function<void(backend::TestBackend&)> serve;
        bool cached;
        bool drawn;
    };
    // Only the right hand's weights vary. The left row is readable in all of these cases, so the
    // outcome depends on the right one.
    const auto rows = [](const char* right) {
        return [right](backend::TestBackend& b) {
            b.setResult(kWeightPath,
                        nlohmann::json::array({{{"modelType", 2}, {"weightArray", right}},
                                               {{"modelType", 1}, {"weightArray", "5"}}}));
        };
    };
    const Case cases[] = {
        {"no JSON, nothing kept", [](auto& b) { b.inject(Fault::BadJson, kWeightPath); }, false,
         false},
        {"refused, nothing kept", [](auto& b) { b.inject(Fault::Refuse, kWeightPath); }, false,
         false},
        {"refused, weights kept", [](auto& b) { b.inject(Fault::Refuse, kWeightPath); }, true,
         true},
        {"a negative weight, nothing kept", rows("1,-2,3"), false, false},
        {"a word for a weight, weights kept", rows("1,two"), true, true},
        {"weights past the pool only", rows("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9"),
         false, false},
        {"no levels, none in memory",
         [](auto& b) { b.setResult(kWeightPath, nlohmann::json::array()); }, false, false},
    };
    // Every case starts from nothing: singletons, faults, the served result and the stored
    // right-hand weights are cleared. Otherwise the weights kept by the third case would let the
    // fourth one draw an exercise.
    for (const Case& c : cases) {
        resetSingletons();
        backend.clearFaults();
        backend.clearResult(kWeightPath);
        stores.saveData().deleteKey("rhythmWeightListRight");
        if (c.cached) {
            // Must come after the clearing above and before the boot, when the scene looks for
            // weights.
            CacheDataRhythm::Instance().SetRhythmWeightList({{5}}, "Right");
        }
        c.serve(backend);
        ASSERT_TRUE(driver.boot("Rhythm")) << c.what;
        // Either outcome ends the wait, since the cases differ in whether an exercise or the
        // failure view appears.
        ASSERT_TRUE(waitFor([&] {
            return !driver.active("Canvas/Stave View/Loading") ||
                   driver.active("Canvas/Stave View/Game404");
        })) << c.what;
        driver.seconds(1.2f);
        EXPECT_EQ(driver.object(kParagraph) != nullptr, c.drawn) << c.what;
        EXPECT_EQ(driver.active("Canvas/Stave View/Game404"), !c.drawn) << c.what;
        EXPECT_FALSE(driver.active("Canvas/Stave View/Loading")) << c.what;
        // The start and the audition do nothing without an exercise.
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        ASSERT_TRUE(driver.click("Canvas/AuditionButton"));
        // The beat length turns positive only when a start or an audition really begins, so it
        // shows whether the two clicks had an effect.
        EXPECT_EQ(model().oneBeatDuration > 0, c.drawn) << c.what;
    }
}

// Both rows belong to the right hand, which therefore has levels 1 and 2 while the left has none.
// In the both-hands mode level 2 then cannot be drawn.
TEST_F(RhythmSceneTest, ALevelWithoutARowForTheLeftHandShowsTheFailureView) {
    backend.setResult(kWeightPath,
                      nlohmann::json::array({{{"modelType", 2}, {"weightArray", "5"}},
                                             {{"modelType", 2}, {"weightArray", "5"}}}));
    saveHands("Both");
    CacheUserParameter::Instance().setModelCurrentLevel("rhythm", 2);
    bootRhythm();
    EXPECT_TRUE(driver.active("Canvas/Stave View/Game404"));
    EXPECT_FALSE(driver.object(kParagraph));
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    // A negative beat length is the idle state, so the click on the start button began nothing.
    EXPECT_LT(model().oneBeatDuration, 0);
}

// The stalled reply keeps the request open, which makes the moment between sending and success
// visible: the backend holds the request while the queue still has the record.
TEST_F(RhythmSceneTest, ARecordIsQueuedBeforeItIsSentAndLeavesTheQueueOnSuccess) {
    quartersOnly(1);
    logIn();
    backend.inject(Fault::Stall, kAddPath);
    bootRhythm();
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    playRun(
        {true}, [](bool, std::size_t) { return 0.f; }, TapBy::Key);
    ASSERT_TRUE(waitFor([&] { return backend.stalledCount() == 1; }));
    ASSERT_EQ(CacheDataRhythm::Instance().GetNotSubmitBeanList().size(), 1u);
    // The fault goes first, so that nothing sent after the release is stalled again.
    backend.clearFaults();
    backend.releaseStalled();
    ASSERT_TRUE(waitFor([] { return CacheDataRhythm::Instance().GetNotSubmitBeanList().empty(); }));
    EXPECT_EQ(backend.store().results("rhythm").size(), 1u);
}

// With two levels served, the left arrow stops at 1 and the right one at 2. A step that is taken
// is also stored as the current level.
TEST_F(RhythmSceneTest, TheLevelArrowsStayWithinTheLevelsAndTheLastOneSaysSo) {
    quartersOnly(2);
    bootRhythm();
    const std::string popup = "Canvas/RhythmMessage(Clone)";
    ASSERT_TRUE(driver.click("Canvas/TopBar/LeftButton"));
    EXPECT_EQ(model().currenLevel, 1);
    ASSERT_TRUE(driver.click("Canvas/TopBar/RightButton"));
    EXPECT_EQ(model().currenLevel, 2);
    EXPECT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), "2");
    EXPECT_EQ(CacheUserParameter::Instance().getModelCurrentLevel("rhythm"), 2);
    EXPECT_FALSE(driver.object(popup));
    // Already at level 2 of 2, so this click changes no level and opens the popup. Its text points
    // to the both-hands exercises, while in that mode the text further down is a different one.
    ASSERT_TRUE(driver.click("Canvas/TopBar/RightButton"));
    EXPECT_EQ(model().currenLevel, 2);
    EXPECT_EQ(driver.text(popup + "/Window/Panel/Message"),
              "当前已经是最后等级了\n去\"等级\"中选择双手练习吧。");

    // A stored level past the last one stands for the last one.
    saveHands("Both");
    CacheUserParameter::Instance().setModelCurrentLevel("rhythm", 9);
    bootRhythm();
    EXPECT_EQ(model().currenLevel, 2);
    EXPECT_TRUE(driver.object(kParagraph));
    EXPECT_EQ(driver.text(popup + "/Window/Panel/Message"),
              "当前已经是最后等级了\n更多节奏我们正在开发中。");
}

// The three options give beats of 2 s, 1 s and 2/3 s. A choice takes effect at the next start or
// audition and ends a run that is going on.
TEST_F(RhythmSceneTest, TheSpeedOptionsSetTheBeatOfTheNextStartAndStopWhatRuns) {
    quartersOnly(1);
    bootRhythm();
    auto toggle = [&](int n) {
        return driver.object("Canvas/OptionBox/SolFaOption" + std::to_string(n))
            ->getComponent<ui::Toggle>();
    };
    EXPECT_TRUE(toggle(2)->isOn());
    EXPECT_FALSE(toggle(1)->isOn());
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_FLOAT_EQ(model().oneBeatDuration, 1);
    ASSERT_TRUE(driver.click("Canvas/OptionBox/SolFaOption3"));
    EXPECT_EQ(CacheUserParameter::Instance().getRhythmSpeedType(), 3);
    // The choice itself only resets the beat to its idle negative value. The new length appears
    // after the next start.
    EXPECT_LT(model().oneBeatDuration, 0);
    EXPECT_FALSE(controller().RunArmed());
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_NEAR(model().oneBeatDuration, 2.f / 3, 1e-6);
    ASSERT_TRUE(driver.click("Canvas/OptionBox/SolFaOption1"));
    ASSERT_TRUE(driver.click("Canvas/AuditionButton"));
    EXPECT_FLOAT_EQ(model().oneBeatDuration, 2);
}

// Serves three one-hand and two both-hands levels, one group with a number and one with a string
// as modelType, so both forms have to be read. It serves three exercise levels a hand as well, so
// a chosen level can be drawn.
class RhythmLevelListTest : public RhythmSceneFixture {
  protected:
    RhythmLevelListTest() {
        nlohmann::json levels = nlohmann::json::array();
        for (int level = 1; level <= 3; ++level) {
            levels.push_back({{"modelType", 2},
                              {"levelNumber", level},
                              {"levelName", "单手第" + std::to_string(level) + "级"}});
        }
        for (int level = 1; level <= 2; ++level) {
            levels.push_back({{"modelType", "3"},
                              {"levelNumber", level},
                              {"levelName", "双手第" + std::to_string(level) + "级"}});
        }
        // Two rows that fit neither tab: an unknown modelType and a level number that is not a
        // number.
        levels.push_back({{"modelType", 5}, {"levelNumber", 1}, {"levelName", "?"}});
        levels.push_back({{"modelType", 2}, {"levelNumber", "x"}, {"levelName", "?"}});
        backend.setResult(kLevelListPath, levels);
        quartersOnly(3);
    }
    static constexpr const char* kList = "Canvas/RhythmLevelList(Clone)/Window/Panel";
    std::string item(const std::string& box, int level) {
        return std::string(kList) + "/" + box + "/level" + std::to_string(level);
    }
    // Needs a booted scene. The loading sign goes away on success and on failure, so the test of
    // the failed list can use this too.
    void openList() {
        ASSERT_TRUE(driver.click("Canvas/TopBar/LevelListButton"));
        ASSERT_TRUE(waitFor([&] { return !driver.active(std::string(kList) + "/Loading"); }));
    }
};

// Goes from a stored best score through the list to the chosen level. The login comes first
// because the record takes its member id from the user cache.
TEST_F(RhythmLevelListTest, ALoggedInLearnerSeesTheLevelsPerTabWithBestScores) {
    logIn();
    RhythmBean best;
    best.MemberId(CacheDataUser::Instance().getId());
    best.Level(std::string("2"));
    best.Score(std::string("90"));
    best.ModelType(std::string("3"));
    bootRhythm();
    CacheDataRhythm::Instance().SubmitRecord(best, {});
    // The list must not be opened before the backend has stored the record, or the best scores
    // could come back without it.
    ASSERT_TRUE(waitFor([&] { return backend.store().results("rhythm").size() == 1; }));
    openList();
    ASSERT_TRUE(waitFor([&] {
        return driver.active(item("BothHandBox", 2) + "/RecordBox") ||
               !backend.received("/mvapi/rhythm/mvRhythmMaxList").empty();
    }));
    driver.frames(3);
    EXPECT_FALSE(driver.active(std::string(kList) + "/TipsText"));
    EXPECT_TRUE(driver.active(std::string(kList) + "/RightHandBox"));
    EXPECT_FALSE(driver.active(std::string(kList) + "/BothHandBox"));
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(driver.object(item("RightHandBox", level))) << level;
    }
    EXPECT_FALSE(driver.object(item("RightHandBox", 4)));
    EXPECT_EQ(driver.text(item("RightHandBox", 2) + "/LevelName"), "单手第2级");
    EXPECT_EQ(driver.text(item("RightHandBox", 2) + "/LevelLabel"), "单手");
    ASSERT_TRUE(driver.click(std::string(kList) + "/BothHandToggle"));
    EXPECT_TRUE(driver.active(std::string(kList) + "/BothHandBox"));
    // The best score marks only the both-hands level 2.
    ASSERT_TRUE(waitFor([&] { return driver.active(item("BothHandBox", 2) + "/RecordBox"); }));
    EXPECT_EQ(driver.text(item("BothHandBox", 2) + "/RecordBox/RecordData"), "90");
    EXPECT_FALSE(driver.active(item("BothHandBox", 1) + "/RecordBox"));
    // Reads the object's own flag, which does not depend on the tab that is open at this point.
    EXPECT_FALSE(driver.object(item("RightHandBox", 2) + "/RecordBox")->activeSelf());
    shoot("rhythm-level-list");

    // Choosing a both-hands level starts the mode again with two staves and two pads.
    ASSERT_TRUE(driver.click(item("BothHandBox", 2)));
    driver.frames(2);
    EXPECT_EQ(CacheUserParameter::Instance().GetCurrentModeAndKey("rhythm", ""), "Both");
    EXPECT_EQ(CacheUserParameter::Instance().getModelCurrentLevel("rhythm"), 2);
    ASSERT_TRUE(waitFor([&] { return !driver.active("Canvas/Stave View/Loading"); }));
    driver.seconds(1.2f);
    EXPECT_TRUE(driver.object(std::string(kParagraph) + "/Measure1/LowNote01"));
    EXPECT_TRUE(driver.active("Canvas/LeftPadSlot"));
    EXPECT_EQ(model().currenLevel, 2);
}

TEST_F(RhythmLevelListTest, ALoggedOutLearnerSeesTheHintAndNoBestScoresAreAskedFor) {
    bootRhythm();
    openList();
    // Gives a request for best scores a few frames to go out, so that the empty list below means
    // something.
    driver.frames(5);
    EXPECT_TRUE(driver.active(std::string(kList) + "/TipsText"));
    EXPECT_TRUE(driver.object(item("RightHandBox", 1)));
    EXPECT_TRUE(backend.received("/mvapi/rhythm/mvRhythmMaxList").empty());
}

TEST_F(RhythmLevelListTest, AFailedListShowsItsFailureAndNoItems) {
    backend.inject(Fault::HttpError, kLevelListPath);
    bootRhythm();
    openList();
    EXPECT_TRUE(driver.active(std::string(kList) + "/Game404"));
    EXPECT_FALSE(driver.object(item("RightHandBox", 1)));
}

// Numbers may come as strings, so "3" and "2" are kept. Level 0, level 1.5, a null modelType and
// the bare 5 are dropped, which leaves two of the six entries. A result that is not an array gives
// an empty list.
TEST(LevelHistoryParseTest, RowsWithoutReadableNumbersAreLeftOut) {
    const auto levels = LevelHistoryController::ParseLevels(
        R"({"success":true,"result":[{"modelType":2,"levelNumber":1,"levelName":"a"},)"
        R"({"modelType":"3","levelNumber":"2","levelName":"b"},{"modelType":2,"levelNumber":0},)"
        R"({"modelType":2,"levelNumber":1.5},{"modelType":null,"levelNumber":3},5]})");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].ModelType(), 3);
    EXPECT_EQ(levels[1].LevelNumber(), 2);
    EXPECT_TRUE(LevelHistoryController::ParseLevels(R"({"success":true,"result":{}})").empty());
}

TEST_F(RhythmSceneTest, TheTutorialShowsOnceASecondAfterTheFirstStartOnTheLevelChooser) {
    // Undoes the flag that the fixture sets, so this scene treats the tutorial as not yet seen.
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_RHYTHM_TUTORIAL_01, 0);
    testing_support::TutorialProbe tutorial(driver);
    // bootRhythm would let more than a second pass and miss the moment before the overlay. Here
    // 0.5 s is still too early, and 0.5 + 0.7 = 1.2 s is past the one-second delay.
    ASSERT_TRUE(driver.boot("Rhythm"));
    driver.seconds(0.5f);
    EXPECT_FALSE(tutorial.shown());
    driver.seconds(0.7f);
    ASSERT_TRUE(tutorial.shown());
    // The flag is set when the overlay appears, not when it is closed.
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_RHYTHM_TUTORIAL_01),
              1);
    EXPECT_EQ(tutorial.text(),
              "等级里可以看到所有等级包括单手等级、双手等级以及各等级的练习情况，"
              "还可以直接选择自已想练习的等级哦！");
    EXPECT_TRUE(tutorial.highlights("Tutorial01"));
    EXPECT_TRUE(tutorial.highlights("LevelListButton"));
    shoot("rhythm-tutorial");
    // The overlay takes the touch meant for the level list below it.
    ASSERT_TRUE(driver.click("Canvas/TopBar/LevelListButton"));
    driver.seconds(0.5f);
    EXPECT_FALSE(driver.engine().find("Canvas/RhythmLevelList(Clone)"));
    // One step: the next control closes the overlay.
    ASSERT_TRUE(tutorial.next());
    EXPECT_FALSE(tutorial.shown());

    driver.engine().loadScene("Rhythm");
    // Longer than the delay of one second, so the overlay would be up by now if the stored flag
    // did not hold it back.
    driver.seconds(1.5f);
    EXPECT_FALSE(tutorial.shown());
}

}  // namespace

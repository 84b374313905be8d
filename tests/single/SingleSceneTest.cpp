/*
 * Plays the Single scene through a driven engine and a test backend: it presses keys, clicks
 * buttons and moves simulated time on, then looks at the scene's objects, the shared models and
 * the requests received. Values a test needs in the caches are stored before boot, because the
 * scene takes its level, instrument and speed from them. Drill tests mostly go through startLevel
 * and answerUntil, which reads the name of the front bubble and presses the key that answers it.
 * Bubbles, popups, slides and uploads finish some frames after their cause, so checks on them
 * follow driver.seconds or waitFor. The derived fixtures cover uploads, songs, settings and the
 * tutorial.
 */
#include "tests/single/SingleSceneFixture.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/Manager/SoundSwitchPrefs.h"
#include "foundation/Util/CommonParams.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "score/BaseCommonParamsFlow.h"
#include "shell/SettingsSingleScenePopup.h"
#include "shell/SingleChooseMusicalPopup.h"
#include "tests/support/DetectedPitches.h"
#include "tests/support/TutorialProbe.h"

namespace {

using Fault = backend::TestBackend::Fault;

// A logged-in player's result goes to this path and a logged-out player's to the next one. Tests
// check both, so that a result sent to the wrong one is noticed.
constexpr const char* kAddPath = "/mvapi/single/add";
constexpr const char* kAnonymousPath = "/mvapi/single/addSingleNoSign";
// Ends in a slash so that a child's name can be appended. The path resolves only while the popup
// exists, so popupOpen() has to come true before it is used.
constexpr const char* kPopup = "Canvas/LevelUpPopupSingle(Clone)/Window/Panel/";

class SingleSceneTest : public SingleSceneFixture {
  protected:
    // Reads the star from its animator state and not from the model, so it is lit once the
    // animation has entered "Yellow". A star without an Animator counts as unlit.
    bool starLit(const char* star) {
        auto* animator =
            driver.object(std::string("Canvas/Top Bar/") + star)->getComponent<engine::Animator>();
        return animator && animator->isInState("Yellow");
    }
    float barFill() {
        return driver.object("Canvas/Top Bar/ProgressTrack/ProgressBar")
            ->getComponent<ui::Image>()
            ->fillAmount;
    }
    // Stands in for the microphone: it puts a finished detection result on the shared queue and
    // runs two frames for the scene to take it off. The name carries its octave, such as "C4". The
    // return value is true in every case and says nothing about a match.
    bool heard(const std::string& name) {
        PitchDetectionResult result = testing_support::Detected({name});
        result.SetPitchName(name);
        CommonParams::Instance().PitchDetectionResultQueue.Enqueue(std::move(result));
        driver.frames(2);
        return true;
    }
};

// Booting alone starts no level: the saved level and the keys are on show, but nothing falls until
// the play button is clicked.
TEST_F(SingleSceneTest, TheSceneShowsTheSavedLevelAndOffersTheStart) {
    saveLevel(4);
    boot();
    EXPECT_TRUE(screen.orientation() == device::Screen::Orientation::Portrait);
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
    EXPECT_EQ(driver.text("Canvas/Top Bar/MovesAmountText"), "4");
    EXPECT_TRUE(driver.active("Canvas/KBObject/C"));
    EXPECT_TRUE(driver.active("Canvas/KBObject/A#"));
    EXPECT_EQ(driver.text("Canvas/KBObject/C"), "do");
    EXPECT_TRUE(driver.active("Canvas/Top Bar/Option Box/Option2/Checkmark"));
    EXPECT_FALSE(driver.active("Canvas/Top Bar/HistoryHighestStars"));
    EXPECT_TRUE(bubbles().empty());
    shoot("single-start");
}

TEST_F(SingleSceneTest, ABubbleHoldsItsOwnStaffClefAndNote) {
    startLevel();
    ASSERT_EQ(bubbles().size(), 1u);
    engine::GameObject& bubble = *bubbles().front();
    // The name doubles as the answer: a note with its octave, closed by '*'. keyFor cuts "C4*" to
    // "C4", drops the last character and finds the key "C".
    EXPECT_EQ(bubble.name(), "C4*");
    EXPECT_EQ(bubble.tag(), ScoreViewSingle::kBubbleTag);
    for (const char* part : {"HighBubbleST(Clone)", "Lines", "HighHead", "HighNote01"}) {
        EXPECT_TRUE(bubble.find(part)) << part;
    }
    // Five staff lines and two bar lines; C4 stands on a ledger line of its own.
    EXPECT_EQ(bubble.find("Lines")->transform().childCount(), 7);
    EXPECT_GE(bubble.find("HighNote01")->transform().childCount(), 3);
    // For a canvas 1080 wide the range is -460 to 220. The low end can occur and the high end
    // cannot, hence GE for one and LT for the other.
    const auto [low, end] = ScoreViewSingle::SpawnRange(1080);
    const float x = bubble.transform().localPosition().x;
    EXPECT_GE(x, low);
    EXPECT_LT(x, end);
    // It has barely begun to fall.
    EXPECT_NEAR(bubble.transform().localPosition().y, 960 - 1184, 1);
    EXPECT_FALSE(driver.active("Canvas/PlayButton"));
}

// A wrong key is counted but leaves the bubble falling, while a right one pops it and shows its
// sol-fa name.
TEST_F(SingleSceneTest, KeysPopMatchingBubblesAndCountWrongOnes) {
    startLevel();
    ASSERT_EQ(firstBubble(), "C4*");
    pressKey("D");
    EXPECT_EQ(model().errorNumber, 1);
    EXPECT_EQ(model().errorComboNumber, 1);
    EXPECT_EQ(bubbles().size(), 1u);
    pressKey("C");
    EXPECT_EQ(model().rightNumber, 1);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(driver.text("Canvas/SolFaName"), "do");
    // Keeps the name of the bubble popped by a right answer; a bubble that is missed does not
    // write it.
    EXPECT_EQ(model().destroyNoteLast, "C4*");
    // Level 1 asks C4 again, 0.3 s after the answer.
    driver.seconds(0.4f);
    EXPECT_EQ(firstBubble(), "C4*");
    // A key with no bubble to answer is one more wrong answer, nothing pops.
    pressKey("C#");
    // The count goes from 1 to 2: the right answer in between did not set it back.
    EXPECT_EQ(model().errorNumber, 2);
    EXPECT_EQ(bubbles().size(), 1u);
}

TEST_F(SingleSceneTest, ThreeWrongKeysBringTheKeyHintAtTheNextTick) {
    startLevel();
    for (int i = 0; i < 3; ++i) {
        pressKey("E");
    }
    // The third wrong key does not show the hint by itself; the next tick does, and 1.1 s leaves
    // time for one.
    driver.seconds(1.1f);
    EXPECT_TRUE(model().isShowKBToast);
    // The hint colours the key that answers the falling bubble, here C for "C4*", and not the key
    // that was pressed wrongly.
    const auto colour = driver.object("Canvas/KBObject/C")->getComponent<ui::Image>()->color;
    EXPECT_EQ(colour, engine::Color::rgb(SinglePlayController::kKeyHintWhite));
    pressKey("C");
    driver.seconds(0.4f);
    // One right answer takes the hint back, both the flag in the model and the colour of the key.
    EXPECT_FALSE(model().isShowKBToast);
    EXPECT_EQ(driver.object("Canvas/KBObject/C")->getComponent<ui::Image>()->color,
              engine::Color::rgb(SinglePlayController::kKeyWhite));
}

// Follows one run from the first key to the upload. The counts build on each other, so the order
// of the steps matters.
TEST_F(SingleSceneTest, ALoggedOutLevelIsPlayedToItsStarsQueuedSentOnceAndUnlocksTheNext) {
    startLevel();
    shoot("single-drill");
    // Level 1: stars at 3, 5 and 8 right answers; the bar stands at 0.50, 0.65 and 0.80.
    ASSERT_TRUE(answerUntil([] { return model().rightNumber >= 3; }, 5));
    EXPECT_TRUE(starLit("Star1"));
    EXPECT_FALSE(starLit("Star2"));
    EXPECT_NEAR(barFill(), 0.50f, 0.005f);
    // answerUntil stops as soon as its condition holds, so the bar is read at exactly the eighth
    // right answer and not at a later one.
    ASSERT_TRUE(answerUntil([] { return model().rightNumber >= 8; }, 6));
    EXPECT_TRUE(starLit("Star3"));
    EXPECT_NEAR(barFill(), 0.80f, 0.005f);
    // One wrong answer on purpose: level 1 asks C4, so G can never match. It is the "1" expected
    // below in errorNote.
    pressKey("G");
    // Goes on answering until time runs out and the popup opens, which is why the final number of
    // right answers is read from the model instead of being fixed here.
    ASSERT_TRUE(answerUntil([&] { return popupOpen(); }, 25));
    driver.seconds(2.5f);
    shoot("single-result");
    EXPECT_EQ(driver.text("Canvas/Top Bar/TimeAmountText"), "0");
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(drill().RunEnded());
    const int right = model().rightNumber;
    EXPECT_GE(right, 9);
    EXPECT_EQ(driver.text(std::string(kPopup) + "NextButton"), "下一级");
    // Passing level 1 raises both the current and the highest level to 2. The two getters take
    // different keys for the piano: "single1" for the first and plain "1" for the second.
    EXPECT_EQ(CacheUserParameter::Instance().getModelCurrentLevel("single1"), 2);
    EXPECT_EQ(CacheUserParameter::Instance().getSingleMaxLevel("1"), 2);

    // The request reaches the backend before its reply has been handled in the app. The first wait
    // sees the record sent, the second sees it leave the queue; an empty queue alone could also
    // mean that nothing had been queued yet.
    ASSERT_TRUE(waitFor([&] { return !backend.received(kAnonymousPath).empty(); }));
    ASSERT_TRUE(waitFor([] { return CacheDataSingle::Instance().GetNotSubmitBeanList().empty(); }));
    const auto sent = backend.received(kAnonymousPath);
    ASSERT_EQ(sent.size(), 1u);
    // The record holds the level that was played, 1, although the saved level is already 2 by now.
    // Fields arrive as text, so numbers are compared as strings.
    EXPECT_EQ(sent[0].field("level"), "1");
    EXPECT_EQ(sent[0].field("rightNote"), std::to_string(right));
    EXPECT_EQ(sent[0].field("errorNote"), "1");
    EXPECT_EQ(sent[0].field("musicalInstruments"), "1");
    EXPECT_EQ(sent[0].field("playType"), "1");
    EXPECT_TRUE(backend.received(kAddPath).empty());

    // Closing the popup leaves the run ended: no second record, nothing falls.
    driver.seconds(3);
    EXPECT_TRUE(bubbles().empty());
    // Leaving the scene after the run has ended must neither send the result again nor put it back
    // in the queue.
    driver.engine().loadScene("Home");
    driver.frames(2);
    EXPECT_EQ(backend.received(kAnonymousPath).size(), 1u);
    EXPECT_TRUE(CacheDataSingle::Instance().GetNotSubmitBeanList().empty());
}

// The popup's button leads straight into level 2: the run is open again, the counts start from 0
// and a bubble falls without a click on the play button.
TEST_F(SingleSceneTest, TheNextButtonStartsTheUnlockedLevel) {
    startLevel();
    ASSERT_TRUE(answerUntil([&] { return popupOpen(); }, 25));
    driver.seconds(2.5f);
    ASSERT_TRUE(driver.click(std::string(kPopup) + "NextButton"));
    driver.seconds(1);
    EXPECT_EQ(driver.text("Canvas/Top Bar/MovesAmountText"), "2");
    EXPECT_FALSE(drill().RunEnded());
    EXPECT_EQ(model().rightNumber, 0);
    ASSERT_EQ(bubbles().size(), 1u);
    // Level 2 draws its note at random from C4 and D4, so either is right and the test does not
    // depend on the seed.
    EXPECT_TRUE(firstBubble() == "C4*" || firstBubble() == "D4*") << firstBubble();
}

// One outcome of an upload. The record ends up in exactly one place: accepted gives 0 queued and 1
// stored, refused gives 1 queued and 0 stored. The name also becomes the suffix of the test.
struct UploadCase {
    const char* name;
    bool backendFails;
    std::size_t queuedAfter;
    std::size_t storedAtBackend;
};

class SingleUploadTest : public SingleSceneFixture,
                         public ::testing::WithParamInterface<UploadCase> {};

// The same level is played with a backend that accepts and with one that refuses, and the record
// must not be lost in either case.
TEST_P(SingleUploadTest, ALoggedInLevelIsQueuedFirstAndLeavesTheQueueOnlyOnSuccess) {
    const std::string member = logIn();
    if (GetParam().backendFails) {
        // The fault is tied to the upload path and set before the level starts, so the first
        // attempt to send already meets it.
        backend.inject(Fault::HttpError, kAddPath);
    }
    startLevel();
    ASSERT_TRUE(answerUntil([&] { return popupOpen(); }, 25));
    // A refused request is listed as received too, so this wait ends in both cases. Whether the
    // result was kept shows in the store, not here.
    ASSERT_TRUE(waitFor([&] { return !backend.received(kAddPath).empty(); }));
    driver.seconds(1);
    // Still one request a second later: a refusal is not followed by an immediate new attempt, the
    // record just waits in the queue.
    EXPECT_EQ(backend.received(kAddPath).size(), 1u);
    EXPECT_TRUE(backend.received(kAnonymousPath).empty());
    EXPECT_EQ(CacheDataSingle::Instance().GetNotSubmitBeanList().size(), GetParam().queuedAfter);
    EXPECT_EQ(backend.store().results("single").size(), GetParam().storedAtBackend);
    if (GetParam().storedAtBackend > 0) {
        EXPECT_EQ(backend.store().results("single")[0].memberId, member);
    }
}

// The generator turns the case name into the test's suffix; GoogleTest needs it to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Outcomes, SingleUploadTest,
                         ::testing::Values(UploadCase{"Accepted", false, 0, 1},
                                           UploadCase{"Refused", true, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleSceneTest, AFastBubbleReachesTheMissLineAndIsCountedWrong) {
    // Stored before the scene boots. At this speed an unanswered bubble reaches the miss line well
    // within the 1.5 s below.
    CacheUserParameter::Instance().setSingleSpeed(3000);
    startLevel();
    ASSERT_EQ(bubbles().size(), 1u);
    driver.seconds(1.5f);
    // A lower bound, because a new bubble falls after each miss and more than one can be missed in
    // this time.
    EXPECT_GE(model().errorNumber, 1);
    EXPECT_EQ(model().rightNumber, 0);
    EXPECT_EQ(model().destroyNoteLast, "");
    // The miss frees the bubble's place: another falls.
    driver.seconds(0.2f);
    // An upper bound, because the moment may lie in the short gap between a miss and the next
    // bubble. What must not happen is that a miss brings two.
    EXPECT_LE(bubbles().size(), 1u);
    EXPECT_LE(model().addShow, 1);
}

TEST_F(SingleSceneTest, ARealInstrumentPopsOnlyTheExactNoteHeard) {
    // Source 2 is the real instrument and 1 the on-screen keyboard. It is stored before the start,
    // and the scene then hides its keys.
    CacheUserParameter::Instance().setSingleAudioSource(2);
    startLevel();
    EXPECT_FALSE(driver.active("Canvas/KBObject"));
    EXPECT_TRUE(CommonParams::Instance().pianoPickBool);
    ASSERT_EQ(firstBubble(), "C4*");
    // Right letter but wrong octave. On-screen keys carry no octave, so C answers "C4*" there,
    // while a heard note has to match in full.
    heard("C5");
    heard("D4");
    EXPECT_EQ(bubbles().size(), 1u);
    // Notes that do not match are ignored and not counted as wrong, unlike a wrong key on the
    // screen.
    EXPECT_EQ(model().errorNumber, 0);
    heard("C4");
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(model().rightNumber, 1);
}

// 60 is the last piano level. The arrow must not move the saved level on to 61, and it opens a
// message that has nothing to choose, so its No button is hidden.
TEST_F(SingleSceneTest, TheRightArrowAtTheLastLevelShowsTheLastLevelMessage) {
    saveLevel(60);
    boot();
    drill().rightButton();
    driver.seconds(0.5f);
    ASSERT_TRUE(confirmOpen());
    EXPECT_EQ(driver.text("Canvas/SingleConfirm(Clone)/Window/Panel/ContentText"),
              SinglePlayController::kLastLevelText);
    EXPECT_FALSE(driver.active("Canvas/SingleConfirm(Clone)/Window/Panel/NoButton"));
    EXPECT_EQ(CacheUserParameter::Instance().getModelCurrentLevel("single1"), 60);
    EXPECT_TRUE(bubbles().empty());
    shoot("single-last-level");
}

TEST_F(SingleSceneTest, StoredValuesOutOfRangeAreBroughtBackBeforeUse) {
    // A stored level, the number the scene shows for it, and whether play brings the last-level
    // message. For the piano, 1000 is brought back to 60 and can be played, but 61, one past the
    // last level, is kept, shown as 61 and answered with the message.
    struct Case {
        int instrument, stored, shown;
        bool lastLevelMessage;
    };
    for (const Case c : {Case{1, 1000, 60, false}, Case{1, 61, 61, true}, Case{9, 5, 5, false},
                         Case{4, 57, 57, true}}) {
        SCOPED_TRACE(c.stored);
        CacheUserParameter::Instance().setChooseMusicalType(c.instrument);
        // The instrument the scene is expected to fall back to: 1 to 4 stay as they are, others
        // become the piano, so 9 gives 1.
        const int piano = c.instrument < 1 || c.instrument > 4 ? 1 : c.instrument;
        // Saved under the instrument that will really be used. With 9 the scene reads "single1",
        // so a level stored as "single9" would not be found.
        CacheUserParameter::Instance().setModelCurrentLevel("single" + std::to_string(piano),
                                                            c.stored);
        boot();
        EXPECT_EQ(model().musicalInstruments, piano);
        EXPECT_EQ(driver.text("Canvas/Top Bar/MovesAmountText"), std::to_string(c.shown));
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        driver.seconds(0.5f);
        EXPECT_EQ(confirmOpen(), c.lastLevelMessage);
        // The shown number may stand one past the end but CurrentLevel() may not: a stored 61
        // shows "61" while the level used is 60.
        EXPECT_EQ(model().CurrentLevel(), std::min(c.shown, model().MaxLevel()));
        EXPECT_EQ(bubbles().empty(), c.lastLevelMessage);
        // Leaves the scene so that the next case boots a new one from its own stored values.
        driver.engine().loadScene("Home");
        driver.frames(1);
    }
}

TEST_F(SingleSceneTest, AComboBeyondTheBannerClipsShowsItsBannerSilently) {
    startLevel();
    // Raises the event directly, which spares the test ninety right answers. The banner's text is
    // built from the number, so it appears even where no sound clip goes with it.
    EventManager::TriggerEvent(EventType::ShowTransitionBox, 90);
    driver.frames(2);
    EXPECT_EQ(driver.text("Canvas/EffectsTransitionBox/Text"), "连接90个了！");
    auto* audio = driver.object("Canvas/EffectsTransitionBox/Audio")
                      ->getComponent<audio::AudioSourceComponent>();
    EXPECT_FALSE(audio->clip());
    EXPECT_FALSE(audio->isPlaying());
}

// Ten right answers without a mistake bring the reward mode, and a single wrong key ends it.
TEST_F(SingleSceneTest, ALongComboBringsTheRewardBackgroundAndAWrongKeyEndsIt) {
    startLevel();
    ASSERT_TRUE(answerUntil([] { return model().rightNumber >= 10; }, 10));
    // Time for the background to slide in; it comes to rest at y 158, which the next lines check.
    driver.seconds(0.6f);
    EXPECT_TRUE(model().isSecondBG);
    EXPECT_FLOAT_EQ(driver.object("Canvas/SecondBackground")->transform().localPosition().y, 158);
    EXPECT_FALSE(driver.engine().findAllWithTag("star").empty());
    ASSERT_TRUE(answerUntil([] { return model().rightNumber >= 12; }, 3));
    driver.seconds(0.3f);
    shoot("single-reward");
    // The points float up to the reward score, which counts to the main score.
    driver.seconds(1);
    // The score is shown with at least four digits, so 20 would read "0020". It is read after the
    // flying points have landed, or the text would still lag behind the stored value.
    EXPECT_EQ(driver.text("Canvas/SecondBox/ScoreValue"),
              fmt::format("{:04}", BaseCommonParamsFlow::Instance().levelFinalScore));
    // A is not asked in level 1, so it is wrong whether or not a bubble is falling. The wait then
    // covers the background's slide back out of view.
    pressKey("A");
    driver.seconds(1.3f);
    EXPECT_FALSE(model().isSecondBG);
    EXPECT_TRUE(driver.engine().findAllWithTag("star").empty());
    EXPECT_GT(driver.object("Canvas/SecondBackground")->transform().localPosition().y, 2000);
}

TEST_F(SingleSceneTest, EveryTenthComboFromTwentyShowsItsBanner) {
    saveLevel(3);  // sixty seconds
    startLevel();
    // The level's sixty seconds are longer than this limit of 30, so the clock cannot end the run
    // before the twentieth answer.
    ASSERT_TRUE(answerUntil([] { return model().rightNumber >= 20; }, 30));
    driver.seconds(0.3f);
    EXPECT_EQ(driver.text("Canvas/EffectsTransitionBox/Text"), "连接20个了！");
    // The banner rests at the centre, y 0, and two seconds later it has moved up past 1500, out of
    // the way of the bubbles.
    EXPECT_NEAR(driver.object("Canvas/EffectsTransitionBox")->transform().localPosition().y, 0, 1);
    shoot("single-banner");
    driver.seconds(2);
    EXPECT_GT(driver.object("Canvas/EffectsTransitionBox")->transform().localPosition().y, 1500);
}

// The song and the drill are two controllers on the same Canvas that take turns: starting a song
// disables the drill, and its end or a skip enables it again.
class SingleSongTest : public SingleSceneFixture {
  protected:
    // Passes piano level 6, which offers the first song, and starts it from the popup.
    void startSongAfterLevelSix() {
        saveLevel(6);
        boot();
        // Goes to the popup of a passed level without playing that level through.
        drill().TestShowSong();
        driver.seconds(2.5f);
        ASSERT_TRUE(driver.active(std::string(kPopup) + "SongButton"));
        EXPECT_EQ(driver.text(std::string(kPopup) + "SongButton"), "试弹:小星星");
        shoot("single-song-offer");
        ASSERT_TRUE(driver.click(std::string(kPopup) + "SongButton"));
    }
    // Looks for an exact pair among the usage events the fixture collects. The value is the song's
    // title with a suffix, "_start" for a start and "_跳过" for a skip. Order and repeats are not
    // checked.
    bool sent(const std::string& value) {
        return std::find(events.begin(), events.end(),
                         std::pair<std::string, std::string>{"single_song", value}) != events.end();
    }
};

TEST_F(SingleSongTest, AChildrensSongFallsToItsEndAndHandsBackToTheDrill) {
    startSongAfterLevelSix();
    EXPECT_TRUE(song().enabled());
    EXPECT_FALSE(drill().enabled());
    EXPECT_EQ(song().SongName(), "小星星");
    EXPECT_TRUE(sent("小星星_start"));
    EXPECT_TRUE(driver.active("Canvas/SongCloseButton"));
    driver.seconds(0.4f);
    EXPECT_EQ(firstBubble(), "C4*");
    shoot("single-song");
    ASSERT_TRUE(answerUntil([&] { return confirmOpen(); }, 90));
    const int positions = static_cast<int>(song().ScoreList().size());
    // The index counts the positions already drawn, so at the end it equals the length of the
    // list, one past the last valid index.
    EXPECT_EQ(song().NodeIndex(), positions);
    EXPECT_GE(model().rightNumber, 14);
    EXPECT_EQ(driver.text("Canvas/SingleConfirm(Clone)/Window/Panel/ContentText"),
              SingleSongController::kEndText);
    driver.seconds(1);
    ASSERT_TRUE(driver.click("Canvas/SingleConfirm(Clone)/Window/Panel/YesButton"));
    driver.seconds(0.5f);
    EXPECT_FALSE(song().enabled());
    EXPECT_TRUE(drill().enabled());
    // Level 6 was passed before the song began, so the drill takes up at 7, and it does so without
    // a click on the play button.
    EXPECT_EQ(driver.text("Canvas/Top Bar/MovesAmountText"), "7");
    EXPECT_EQ(bubbles().size(), 1u);
    // A song keeps no record.
    EXPECT_TRUE(backend.received(kAnonymousPath).empty());
}

TEST_F(SingleSongTest, SkippingASongCancelsItsPendingBubblesAndRestartsTheDrill) {
    startSongAfterLevelSix();
    driver.seconds(0.5f);
    ASSERT_EQ(firstBubble(), "C4*");
    // The answer schedules the next position; the skip comes before it is drawn.
    pressKey("C");
    // pressKey runs only a few frames, so the next position is scheduled but not yet drawn when
    // the skip arrives.
    ASSERT_TRUE(driver.click("Canvas/SongCloseButton"));
    EXPECT_TRUE(sent("小星星_跳过"));
    driver.seconds(0.6f);
    EXPECT_TRUE(drill().enabled());
    EXPECT_FALSE(song().enabled());
    // Still 1: only the first position was ever drawn. Had the pending one survived the skip, the
    // index would be 2 and its bubble would fall among the drill's.
    EXPECT_EQ(song().NodeIndex(), 1);
    ASSERT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(driver.text("Canvas/Top Bar/MovesAmountText"), "7");
    driver.seconds(2);
    EXPECT_FALSE(driver.active("Canvas/SongCloseButton"));
}

}  // namespace

namespace {

// Opens the popups from the scene, changes their controls and confirms. Confirming stores the
// values and starts the scene again, so the results are read from both the cache and the new
// scene.
class SingleSettingsTest : public SingleSceneFixture {
  protected:
    static constexpr const char* kSettings = "Canvas/SettingsSingleScenePopup(Clone)/Window/Panel/";
    static constexpr const char* kChooser = "Canvas/SingleChooseMusicalPopup(Clone)/Window/Panel/";

    void openSettings() {
        ASSERT_TRUE(driver.click("Canvas/Top Bar/SettingsButton"));
        driver.seconds(0.5f);
        ASSERT_TRUE(driver.active(std::string(kSettings) + "ConfirmButton"));
    }
    // The reference is good only while the popup is open, as confirming removes the popup. Fetch
    // it again after each opening.
    ui::Slider& slider(const std::string& name) {
        return *driver.object(std::string(kSettings) + "Slider" + name)->getComponent<ui::Slider>();
    }
    // Confirms and waits for the scene to start again.
    void confirm(const char* popup) {
        ASSERT_TRUE(driver.click(std::string(popup) + "ConfirmButton"));
        driver.seconds(0.5f);
    }
};

TEST_F(SingleSettingsTest, ConfirmingStoresTheSettingsAndStartsTheSceneAtTheChosenLevel) {
    // The highest level reached is the slider's upper end, so a setValue(9) below is held at 7.
    CacheUserParameter::Instance().setModelMaxLevel("single1", 7);
    saveLevel(3);
    CacheUserParameter::Instance().setSingleAmount(4);
    boot();
    openSettings();
    shoot("single-settings");
    EXPECT_EQ(driver.text(std::string(kSettings) + "LevelText"), "3");
    EXPECT_EQ(driver.text(std::string(kSettings) + "AmountText"), "4");
    EXPECT_EQ(driver.text(std::string(kSettings) + "Radio2"), "实体钢琴");
    EXPECT_FLOAT_EQ(slider("Level").maxValue, 7);
    slider("Level").setValue(9);
    EXPECT_EQ(driver.text(std::string(kSettings) + "LevelText"), "7");
    slider("Level").setValue(5);
    slider("Speed").setValue(120);
    EXPECT_EQ(driver.text(std::string(kSettings) + "SpeedText"), "120");
    confirm(kSettings);
    EXPECT_EQ(driver.text("Canvas/Top Bar/MovesAmountText"), "5");
    EXPECT_FALSE(driver.engine().find("Canvas/SettingsSingleScenePopup(Clone)"));
    EXPECT_EQ(CacheUserParameter::Instance().getSingleSpeed(), 120);
    // The amount is stored as 1 after this confirm, although 4 was saved and shown and its slider
    // was not moved.
    EXPECT_EQ(CacheUserParameter::Instance().getSingleAmount(), 1);
    EXPECT_EQ(CacheUserParameter::Instance().getSingleAudioSource(), 1);
}

TEST_F(SingleSettingsTest, TheRealInstrumentNeedsTheMusicOff) {
    boot();
    openSettings();
    ASSERT_TRUE(driver.click(std::string(kSettings) + "Radio2"));
    // Choosing the real instrument sets the music slider to 0 by itself; the test has to turn it
    // up again to reach the refusal.
    EXPECT_FLOAT_EQ(slider("Music").value(), 0);
    // Music back on: the confirm only explains, and nothing is stored.
    slider("Music").setValue(1);
    confirm(kSettings);
    EXPECT_TRUE(driver.active("Canvas/SingleSettingsNotice(Clone)"));
    EXPECT_EQ(driver.text("Canvas/SingleSettingsNotice(Clone)/Window/Panel/ContentText"),
              SettingsSingleScenePopup::kMusicText);
    shoot("single-settings-music");
    EXPECT_EQ(CacheUserParameter::Instance().getSingleAudioSource(), 1);
    // Closing the notice leaves the settings open with their choices, so lowering the music and
    // confirming once more is enough.
    ASSERT_TRUE(driver.click("Canvas/SingleSettingsNotice(Clone)/Window/Panel/YesButton"));
    driver.seconds(0.5f);
    slider("Music").setValue(0);
    confirm(kSettings);
    EXPECT_EQ(CacheUserParameter::Instance().getSingleAudioSource(), 2);
    EXPECT_FALSE(driver.active("Canvas/KBObject"));
    // The default passed here is 1, so a 0 proves that the switch was really stored as off.
    EXPECT_EQ(SoundSwitchPrefs::Get(SoundSwitchPrefs::kMusicOn, 1), 0);
}

TEST_F(SingleSettingsTest, ChoosingTheGuitarStartsTheSceneAtTheGuitarsOwnLevel) {
    // Levels are kept for each instrument separately: "single3" is the guitar's, and the piano's
    // own level plays no part after the change.
    CacheUserParameter::Instance().setModelCurrentLevel("single3", 2);
    boot();
    ASSERT_TRUE(driver.click("Canvas/Tutorial01/MusicalInstrumentButton"));
    driver.seconds(0.5f);
    EXPECT_EQ(driver.text(std::string(kChooser) + "TipsBox/TipsText"),
              SingleChooseMusicalPopup::kTips[0]);
    ASSERT_TRUE(driver.click(std::string(kChooser) + "Radio3"));
    // Radios count from 1 and the tips from 0, so Radio3 shows kTips[2].
    EXPECT_EQ(driver.text(std::string(kChooser) + "TipsBox/TipsText"),
              SingleChooseMusicalPopup::kTips[2]);
    shoot("single-instrument");
    confirm(kChooser);
    EXPECT_EQ(CacheUserParameter::Instance().GetChooseMusicalType(), 3);
    EXPECT_EQ(driver.text("Canvas/Top Bar/MovesAmountText"), "2");
    EXPECT_TRUE(driver.active("Canvas/Tutorial01/MusicalInstrumentButton/Icon3"));
    EXPECT_FALSE(driver.active("Canvas/Tutorial01/MusicalInstrumentButton/Icon1"));
    // Guitar level 2 asks E2 and F2, on the bass staff.
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    driver.seconds(0.4f);
    const std::string bubble = firstBubble();
    EXPECT_TRUE(bubble == "E2*" || bubble == "F2*") << bubble;
    // Notes this low are drawn with the Low parts, where C4 uses the High ones.
    EXPECT_TRUE(bubbles().front()->find("LowBubbleST(Clone)"));
    EXPECT_TRUE(bubbles().front()->find("LowHead"));
}

}  // namespace

namespace {

class SingleTutorialTest : public SingleSceneFixture {
  protected:
    static constexpr const char* kPanel = testing_support::TutorialProbe::kPanel;
    testing_support::TutorialProbe tutorial{driver};
    engine::Vec3 at(const std::string& path) {
        return driver.object(path)->transform().localPosition();
    }
};

TEST_F(SingleTutorialTest, TheChainIsShownOnceAStepAtATimeOnItsTargets) {
    // The fixture marks the tutorial as seen, so the mark is taken back here, before the scene
    // starts.
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_SINGLE_TUTORIAL_01, 0);
    boot();
    EXPECT_FALSE(driver.active(kPanel));
    driver.seconds(1.2f);
    ASSERT_TRUE(driver.active(kPanel));
    // The mark is written while the first step is still showing, not after the last one, so a
    // tutorial left halfway also counts as seen.
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_SINGLE_TUTORIAL_01),
              1);
    EXPECT_EQ(tutorial.text(), "这里可以选择不同音域的乐器去练习哦。");
    // The highlight lies on the instrument button; the dialog stands above it (Top), its x held
    // at 85 at most with the guide on the right.
    const engine::Vec3 mask = at(std::string(kPanel) + "/RectMask");
    const engine::GameObject& target = *driver.object("Canvas/Tutorial01");
    const engine::Vec3 world = target.transform().position();
    // The mask's position is relative to the canvas, so the target's world position is turned into
    // canvas coordinates first; the two could not be compared otherwise.
    const engine::Vec2 local =
        driver.object("Canvas")->transform().localToWorld().inverse().apply(world.xy());
    EXPECT_NEAR(mask.x, local.x, 0.5f);
    EXPECT_NEAR(mask.y, local.y, 0.5f);
    EXPECT_FLOAT_EQ(at(std::string(kPanel) + "/TutorialDialog").x, 85);
    EXPECT_GT(at(std::string(kPanel) + "/TutorialDialog").y, local.y);
    EXPECT_TRUE(driver.active(std::string(kPanel) + "/TutorialDialog/TextBox/RightAvatar"));
    EXPECT_FALSE(driver.active(std::string(kPanel) + "/TutorialDialog/TextBox/LeftAvatar"));
    shoot("single-tutorial-1");
    // The overlay takes the touches meant for the scene below it.
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_TRUE(bubbles().empty());

    ASSERT_TRUE(tutorial.next());
    EXPECT_EQ(tutorial.text(), "选择了不同音域后，这里可以查看相应的练习方法和技巧哦。");
    EXPECT_TRUE(driver.active(std::string(kPanel) + "/TutorialDialog/TextBox/LeftAvatar"));
    shoot("single-tutorial-2");
    ASSERT_TRUE(tutorial.next());
    EXPECT_FALSE(driver.active(kPanel));
    // The same click as before, but with the panel gone it reaches the button and the level
    // starts.
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    driver.seconds(0.4f);
    EXPECT_EQ(bubbles().size(), 1u);

    // The next start of the scene shows nothing.
    driver.engine().loadScene("Single");
    // Longer than the 1.2 s after which the first start had shown the panel, so it would be
    // visible by now if it were coming.
    driver.seconds(1.5f);
    EXPECT_FALSE(driver.active(kPanel));
}

}  // namespace

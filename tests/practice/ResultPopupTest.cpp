/*
 * Runs the result popups of the practice modes in a small scene and checks what the player would
 * see and where the buttons lead. BuildPopup wires an inactive popup under a fake controller. Open
 * fills the shared run counters, boots an empty scene, activates the popup and lets time pass
 * until its numbers stand still. The tests then read texts, stars, clip and active flags by object
 * path, click through the popup's methods and look at the fake controller's counters. The
 * single-note popup also reads and advances the level in SingleModel, so its state carries over
 * between openings.
 */
#include <gtest/gtest.h>

#include "foundation/CacheData/CacheDataOther.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/LevelUpPopupChordController.h"
#include "score/LevelUpPopupOwner.h"
#include "score/LevelUpPopupSingleController.h"
#include "score/LevelUpPopupSingleOwner.h"
#include "score/LevelUpPopupSongController.h"
#include "tests/practice/PracticeStores.h"
#include "tests/support/SceneDriver.h"

namespace {

// The mode controller the popup sits under.
class FakeController : public engine::Component,
                       public LevelUpPopupOwner,
                       public LevelUpPopupSingleOwner {
  public:
    // Each callback has its own counter, so a test can tell which one a button reached and how
    // often.
    int restarts = 0;
    int nextLevels = 0;
    int drillStarts = 0;
    int songStarts = 0;
    void RestartPractice() override { ++restarts; }
    void rightButton() override { ++nextLevels; }
    void StartButton() override { ++drillStarts; }
    void StartSong() override { ++songStarts; }
};

// Makes a named child of the popup with a text, and with an image where a star needs one. It
// returns a weak handle, so the engine stays the owner and a part can be destroyed during a test.
std::weak_ptr<engine::GameObject> Part(engine::Engine& e, engine::GameObject& popup,
                                       const std::string& name, bool withImage = false) {
    engine::GameObject& o = e.create(name, &popup.transform());
    o.addComponent<ui::Text>();
    if (withImage)
        o.addComponent<ui::Image>();
    return o.handle();
}

// Builds the popup of type T under a controller, inactive, as the modes keep theirs.
template <class T>
T& BuildPopup(engine::Engine& e) {
    engine::GameObject& controller = e.create("Controller");
    controller.addComponent<FakeController>();
    engine::GameObject& popup = e.create("LevelUpPopup", &controller.transform());
    // Stays inactive until all fields below are wired. Activating it earlier would let the popup
    // run with empty handles.
    popup.setActive(false);
    T& p = popup.addComponent<T>();
    p.headlineText = Part(e, popup, "Headline");
    p.star1 = Part(e, popup, "Star1", true);
    p.star2 = Part(e, popup, "Star2", true);
    p.star3 = Part(e, popup, "Star3", true);
    p.starYellow = std::make_shared<render::Sprite>();
    p.positiveText = Part(e, popup, "Positive");
    // Hidden at first, so finding it active later shows that the popup switched it on.
    p.positiveText.lock()->setActive(false);
    engine::GameObject& sound = e.create("Sound", &popup.transform());
    auto& source = sound.addComponent<audio::AudioSourceComponent>();
    source.playOnAwake = false;
    p.winOrFailSound = sound.handle();
    // The win clip comes first and the fail clip second. The names are what Clip() compares.
    p.audios = {audio::AudioClip::fromSamples("win", std::vector<float>(800, 0.1f), 1, 8000),
                audio::AudioClip::fromSamples("fail", std::vector<float>(800, 0.1f), 1, 8000)};
    // The chord popup derives from the stave popup, so it takes this branch too and gets its extra
    // texts further down.
    if constexpr (std::is_base_of_v<LevelUpPopupStaveController, T>) {
        p.SuccessText = Part(e, popup, "Success");
        p.StudyTimeText = Part(e, popup, "StudyTime");
        p.ExamNotPass = Part(e, popup, "ExamNotPass");
        p.nextButtonText = Part(e, popup, "NextText");
        p.currentLevel = "7";
    } else if constexpr (std::is_same_v<T, LevelUpPopupSongController>) {
        p.SuccessText = Part(e, popup, "Success");
        p.StudyTimeText = Part(e, popup, "StudyTime");
        p.currentSongName = "小星星";
    } else {
        p.bestComboAmountText = Part(e, popup, "BestCombo");
        p.yourScoreAmountText = Part(e, popup, "YourScore");
        p.questionText = Part(e, popup, "Question");
        p.nextButton = Part(e, popup, "Next");
        // The two texts hang under the Next button, so their paths read Next/NextText here but
        // plain NextText for the stave and chord popups.
        p.nextButtonText = Part(e, *p.nextButton.lock(), "NextText");
        p.nextChildButtonText = Part(e, *p.nextButton.lock(), "NextChild");
        p.songButton = Part(e, popup, "Song");
        // Starts hidden like the positive text: only a popup that offers a song makes it active.
        p.songButton.lock()->setActive(false);
        p.songButtonText = Part(e, *p.songButton.lock(), "SongText");
    }
    if constexpr (std::is_same_v<T, LevelUpPopupChordController>) {
        p.correctAmountText = Part(e, popup, "Correct");
        p.scoreAmountText = Part(e, popup, "Score");
        p.comboAmountText = Part(e, popup, "Combo");
        p.timeAmountText = Part(e, popup, "Time");
    }
    return p;
}

class ResultPopupTest : public ::testing::Test {
  protected:
    // Sets the counters before the popup is activated, because it takes its result from them. Each
    // call boots the scene again and builds a new popup, while the singletons keep their values
    // from the call before.
    template <class T>
    T& Open(float accuracy) {
        flow.testRealAccuracy = accuracy;
        flow.studyUseTime = 95;
        flow.comboNumber = 12;
        flow.levelFinalScore = 1234;
        // The scene is empty because the popup is built after boot, which gives the test a direct
        // reference to it.
        driver.engine().registerScene("Practice", [](engine::Engine&) {});
        driver.boot("Practice");
        T& popup = BuildPopup<T>(driver.engine());
        popup.gameObject().setActive(true);
        driver.seconds(2.2f);  // the count-ups end
        return popup;
    }
    // BuildPopup gives the star images no sprite, so any sprite found here was set by the popup to
    // light the star.
    bool Lit(const char* star) {
        return driver.object("LevelUpPopup/" + std::string(star))
                   ->getComponent<ui::Image>()
                   ->sprite != nullptr;
    }
    std::string Text(const char* part) { return driver.text("LevelUpPopup/" + std::string(part)); }
    FakeController& Owner() { return *driver.object("Controller")->getComponent<FakeController>(); }
    const std::string& Clip() {
        return driver.object("LevelUpPopup/Sound")
            ->getComponent<audio::AudioSourceComponent>()
            ->clip()
            ->name();
    }
    int ReviewFlag() {
        return CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_STAVE_POSITIVE);
    }

    // Declared first, so the singletons are reset before flow binds to one of them, and destroyed
    // last, after the driver and its scene.
    PracticeStores stores;
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    testing_support::SceneDriver driver;
};

TEST_F(ResultPopupTest, AFailedStaveExamRestartsThePractice) {
    auto& popup = Open<LevelUpPopupStaveController>(79.9f);
    EXPECT_EQ(Text("Headline"), "Level 7");
    EXPECT_EQ(Text("NextText"), "再练一次");
    EXPECT_TRUE(driver.active("LevelUpPopup/ExamNotPass"));
    EXPECT_FALSE(Lit("Star1"));
    EXPECT_FALSE(driver.active("LevelUpPopup/Positive"));
    EXPECT_EQ(Clip(), "fail");
    // The text rounds 79.9 up to 80% although the exam failed: the pass is judged on the unrounded
    // accuracy.
    EXPECT_EQ(Text("Success"), "80%");
    EXPECT_EQ(Text("StudyTime"), "95");
    popup.nextButtonClick();
    EXPECT_EQ(Owner().restarts, 1);
    EXPECT_EQ(Owner().nextLevels, 0);
}

TEST_F(ResultPopupTest, APassedStaveExamGoesOnFromBothButtons) {
    // With the default threshold of 80 the star steps are 80, 90 and 100, so 90.5 lights two.
    auto& popup = Open<LevelUpPopupStaveController>(90.5f);
    EXPECT_EQ(Text("NextText"), "下一级");
    EXPECT_FALSE(driver.active("LevelUpPopup/ExamNotPass"));
    EXPECT_TRUE(Lit("Star1"));
    EXPECT_TRUE(Lit("Star2"));
    EXPECT_FALSE(Lit("Star3"));
    EXPECT_TRUE(popup.isTwoStar);
    EXPECT_TRUE(driver.active("LevelUpPopup/Positive"));
    EXPECT_EQ(Clip(), "win");
    // Two stars make a stave result worth a review, and the popup records that in the cache.
    EXPECT_EQ(ReviewFlag(), 1);
    EXPECT_EQ(Text("Success"), "91%");  // 90.5 rounds away from zero
    popup.nextButtonClick();
    popup.closeButtonClick();
    // One call comes from the next button and one from the close button.
    EXPECT_EQ(Owner().nextLevels, 2);
}

TEST_F(ResultPopupTest, ChordBetweenTenBelowAndTShowsAPassButRestarts) {
    // 72 lies between 70 and 80, so the popup looks passed while the exam still counts as failed.
    auto& popup = Open<LevelUpPopupChordController>(72);
    EXPECT_EQ(Text("NextText"), "下一级");
    EXPECT_FALSE(driver.active("LevelUpPopup/ExamNotPass"));
    EXPECT_EQ(Clip(), "win");
    EXPECT_TRUE(Lit("Star1"));
    EXPECT_FALSE(Lit("Star2"));
    EXPECT_EQ(Text("Correct"), "72%");
    EXPECT_EQ(Text("Time"), "95秒");
    EXPECT_EQ(Text("Combo"), "12个");
    EXPECT_EQ(Text("Score"), "1234分");
    popup.nextButtonClick();
    // The button reads as going on to the next level, but the click restarts the practice because
    // it follows the failed flag.
    EXPECT_EQ(Owner().restarts, 1);
    EXPECT_EQ(ReviewFlag(), 0);
}

TEST_F(ResultPopupTest, SongStarsAndCounts) {
    Open<LevelUpPopupSongController>(59);
    EXPECT_EQ(Text("Headline"), "小星星");
    EXPECT_FALSE(Lit("Star1"));
    EXPECT_FALSE(driver.active("LevelUpPopup/Positive"));
    // For a song this field shows the final score, not a percentage.
    EXPECT_EQ(Text("Success"), "1234");
    EXPECT_EQ(Text("StudyTime"), "95");
}

TEST_F(ResultPopupTest, TheStoreReviewIsAskedOncePerInstallation) {
    // The flag is already set before the popup opens, and a three-star song leaves it at 1.
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_STAVE_POSITIVE, 1);
    Open<LevelUpPopupSongController>(95);
    EXPECT_TRUE(Lit("Star3"));
    EXPECT_EQ(ReviewFlag(), 1);
}

TEST_F(ResultPopupTest, ACountUpIntoADestroyedTextIsSkipped) {
    // Built by hand because Open would let the count-ups finish. Here one text has to disappear
    // while they are still running.
    flow.testRealAccuracy = 85;
    driver.engine().registerScene("Practice", [](engine::Engine&) {});
    driver.boot("Practice");
    auto& popup = BuildPopup<LevelUpPopupStaveController>(driver.engine());
    popup.gameObject().setActive(true);
    // Two frames are enough for the count-ups to begin, but not to end.
    driver.frames(2);
    driver.engine().destroy(*driver.object("LevelUpPopup/Success"));
    driver.seconds(2.5f);
    EXPECT_EQ(driver.object("LevelUpPopup/Success"), nullptr);
    // The other count-up still completes. The study time was not set in this test, so it ends at
    // 0.
    EXPECT_EQ(Text("StudyTime"), "0");
}

// The single-note popup by instrument, level and right answers (the level's stars need
// s1, s2, s3 right answers: 26, 30, 36 on level 3; 46, 60, 68 on level 6; 56, 70, 90 on 7).
TEST_F(ResultPopupTest, SingleStarsUnlocksAndSongs) {
    struct Case {
        int instrument, level, right;
        int stars;
        bool twoStar, positive;
        int levelAfter;
        const char* song;  // the song button's text, "" when hidden
    };
    // The second row sits exactly on the first star number of level 3, one above the failing row.
    // The last row shows the positive text with one star on level 6, so that text does not depend
    // on isTwoStar alone.
    const Case cases[] = {
        {1, 3, 25, 0, false, false, 3, ""},          {1, 3, 26, 1, false, false, 4, ""},
        {1, 6, 60, 2, true, true, 7, "试弹:小星星"}, {1, 7, 90, 3, true, true, 8, ""},
        {3, 6, 46, 1, false, true, 7, ""},
    };
    // The order of the rows matters, since the highest level is kept between them. The failing row
    // must come before the others of instrument 1 to still find 1 stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.instrument << " L" << c.level << " r" << c.right);
        SingleModel& model = SingleModel::Instance();
        model.musicalInstruments = c.instrument;
        // The setter form places the player on the level under test. The popup moves it on by one
        // when at least one star is earned.
        model.CurrentLevel(c.level);
        model.rightNumber = c.right;
        // The accuracy is 0 in every row because this popup counts right answers instead.
        auto& popup = Open<LevelUpPopupSingleController>(0);
        EXPECT_EQ(Text("Headline"), "Level " + std::to_string(c.level));
        EXPECT_EQ(Lit("Star1") + Lit("Star2") + Lit("Star3"), c.stars);
        EXPECT_EQ(popup.isTwoStar, c.twoStar);
        EXPECT_EQ(driver.active("LevelUpPopup/Positive"), c.positive);
        // The question text moves 200 to the left when the positive text is shown beside it.
        EXPECT_FLOAT_EQ(driver.object("LevelUpPopup/Question")->transform().localPosition().x,
                        c.positive ? -200.0f : 0.0f);
        EXPECT_EQ(Text("Next/NextText"), c.stars ? "下一级" : "再练一次");
        EXPECT_EQ(Clip(), c.stars ? "win" : "fail");
        EXPECT_EQ(model.CurrentLevel(), c.levelAfter);
        EXPECT_EQ(CacheUserParameter::Instance().getSingleMaxLevel(std::to_string(c.instrument)),
                  c.stars ? c.levelAfter : 1);
        const bool song = *c.song != 0;
        EXPECT_EQ(driver.active("LevelUpPopup/Song"), song);
        if (song) {
            EXPECT_EQ(Text("Song/SongText"), c.song);
        }
        engine::GameObject& next = *driver.object("LevelUpPopup/Next");
        // The next button shifts right and its text shrinks to 36 to make room for the song
        // button. Without a song both keep their defaults.
        EXPECT_FLOAT_EQ(next.transform().localPosition().x, song ? 300.0f : 0.0f);
        EXPECT_EQ(driver.object("LevelUpPopup/Next/NextText")->getComponent<ui::Text>()->fontSize,
                  song ? 36 : ui::Text().fontSize);
        EXPECT_EQ(Text("BestCombo"), "12");
        EXPECT_EQ(Text("YourScore"), "1234");
        // The two-star row on level 6 also leaves the flag at 0: this popup does not touch the
        // stave entry.
        EXPECT_EQ(ReviewFlag(), 0);
    }
}

TEST_F(ResultPopupTest, TheSingleButtonsStartTheDrillOrTheSong) {
    SingleModel::Instance().CurrentLevel(6);
    // 50 lies between the first two star numbers of level 6, 46 and 60, so one star unlocks level
    // 7.
    SingleModel::Instance().rightNumber = 50;
    auto& popup = Open<LevelUpPopupSingleController>(0);
    EXPECT_EQ(SingleModel::Instance().CurrentLevel(), 7);
    popup.songButtonClick();
    EXPECT_EQ(Owner().songStarts, 1);
    popup.nextButtonClick();
    EXPECT_EQ(Owner().drillStarts, 1);
    // A higher level unlocked before stays the highest.
    CacheUserParameter::Instance().setModelMaxLevel("single1", 20);
    // 60 passes level 7, which needs 56, and moves the current level to 8.
    SingleModel::Instance().rightNumber = 60;
    Open<LevelUpPopupSingleController>(0);
    EXPECT_EQ(SingleModel::Instance().CurrentLevel(), 8);
    // This reads the entry stored above as "single1". Reaching level 8 must not lower the 20.
    EXPECT_EQ(CacheUserParameter::Instance().getSingleMaxLevel("1"), 20);
}

}  // namespace

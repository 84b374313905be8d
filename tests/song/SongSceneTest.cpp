#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Song/MeasureNumberBoxController.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "tests/song/SongSceneFixture.h"
#include "tests/song/SongScores.h"
#include "tests/support/TutorialProbe.h"

namespace {

using namespace song_scores;

// Three short measures at 120 beats per minute, on both staves.
std::string ShortSong() {
    return Score({Quarters({"C4", "D4", "E4", "F4"}, "C3"), Quarters({"G4", "A4", "B4", "C5"}),
                  Quarters({"E4", "D4", "C4", "D4"}, "G2")},
                 120);
}

class SongSceneTest : public SongSceneFixture {
  protected:
    int notes() const { return CommonParams::Instance().noteSumNumber; }
    std::vector<backend::ReceivedRequest> adds() { return backend.received(kAddPath); }
    std::vector<std::string> judgeNames() {
        std::vector<std::string> names;
        for (auto* judge : driver.engine().findObjectsOfType<NoteCollisionSong>(true)) {
            if (!judge->IsEndLine()) {
                names.push_back(judge->octaveStep);
            }
        }
        return names;
    }
    MeasureNumberBoxController* box(int index) {
        for (auto* b : driver.engine().findObjectsOfType<MeasureNumberBoxController>(true)) {
            if (b->index == index) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(SongSceneTest, AShippedSongPlayedToItsEndSendsOneRecordThatGrows) {
    const std::string member = logIn();
    chooseShipped("xiaoxingxing_song.xml");
    bootSong();
    ASSERT_TRUE(controller().ScoreError().empty()) << controller().ScoreError();
    EXPECT_EQ(driver.text("Canvas/TopBar/SongNameText"), "小星星");
    start();
    ASSERT_TRUE(playUntil([&] { return flow().studyRightNote >= 10; }, 60));
    shoot("song-running");
    // Every seventh note comes late.
    ASSERT_TRUE(
        playUntil([&] { return popupOpen(); }, 120, [](int judged) { return judged % 7 == 6; }));
    const int total = notes();
    ASSERT_GT(total, 40);
    const int wrong = flow().studyErrorNote;
    EXPECT_EQ(flow().studyRightNote + wrong, total);
    EXPECT_GT(wrong, 0);
    const float accuracy = flow().testRealAccuracy;
    EXPECT_NEAR(accuracy, 100.f * static_cast<float>(total - wrong) / static_cast<float>(total),
                0.01f);
    const int score = SongController::ScoreOf(model().noteRightOrErrorArray);
    EXPECT_EQ(driver.text("Canvas/TopBar/ScoreText"), fmt::format("{:04}", score));
    EXPECT_EQ(model().songBean.Score(), std::to_string(score));

    ASSERT_TRUE(waitFor([&] { return !controller().Uploader().InFlight(); }));
    const auto sent = adds();
    ASSERT_GE(sent.size(), 3u);
    // The first upload makes the record; every later one carries its id.
    EXPECT_FALSE(sent[0].field("id"));
    const auto id = controller().Uploader().Id();
    ASSERT_TRUE(id);
    EXPECT_EQ(model().songBean.Id(), *id);
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].field("id"), *id) << i;
    }
    const auto stored = backend.store().results("song");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].memberId, member);
    EXPECT_EQ(stored[0].fields.value("score", ""), std::to_string(score));
    EXPECT_EQ(stored[0].fields.value("studyErrorNote", ""), std::to_string(wrong));
    // Nothing waits on the device.
    EXPECT_TRUE(CacheDataSong::Instance().GetNotSubmitBeanList().empty());
    // The popup counts its numbers up over 2 s.
    driver.seconds(2.5f);
    EXPECT_EQ(driver.text("Canvas/LevelUpPopupSong(Clone)/Window/Panel/SuccessText"),
              std::to_string(score));
    shoot("song-result");
}

TEST_F(SongSceneTest, ASongInAnotherKeyIsHeardTransposed) {
    choose(ShortSong(), "01|G|4|1");
    bootSong();
    ASSERT_TRUE(controller().ScoreError().empty()) << controller().ScoreError();
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "G");
    const auto names = judgeNames();
    // C4 D4 E4 F4 become G4 A4 B4 C5 and the bass C3 G3; B4 becomes F#5.
    for (const char* heard : {"G4", "A4", "B4", "C5", "G3", "F#5", "D3"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), heard), names.end()) << heard;
    }
    EXPECT_EQ(std::find(names.begin(), names.end(), "C4"), names.end());
    start();
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60));
    EXPECT_EQ(flow().studyRightNote, notes());
    EXPECT_FLOAT_EQ(flow().testRealAccuracy, 100);
}

TEST_F(SongSceneTest, AKeyThatLeavesTheKeyboardDrawsNothingAndFailsCleanly) {
    choose(Score({Quarters({"C4", "E4", "G7", "C8"})}), "01|B|6|5");
    bootSong();
    // The first note that cannot move is named.
    EXPECT_NE(controller().ScoreError().find("G7"), std::string::npos) << controller().ScoreError();
    EXPECT_FALSE(driver.active("Canvas/PlayButton"));
    EXPECT_TRUE(driver.engine().findObjectsOfType<NoteCollisionSong>(true).empty());
    controller().AuditionClick();
    driver.seconds(2);
    EXPECT_LT(controller().OneBeatDuration(), 0);
}

TEST_F(SongSceneTest, WithoutAChosenSongNothingIsDrawn) {
    bootSong();
    driver.seconds(1);
    EXPECT_FALSE(driver.active("Canvas/PlayButton"));
    EXPECT_EQ(staff(), nullptr);
    controller().StartButtonClick();
    controller().AuditionClick();
    driver.seconds(1);
    EXPECT_LT(controller().OneBeatDuration(), 0);
}

TEST_F(SongSceneTest, ALoggedOutRunSendsAndKeepsNothing) {
    choose(ShortSong());
    bootSong();
    start();
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60));
    EXPECT_TRUE(adds().empty());
    EXPECT_TRUE(CacheDataSong::Instance().GetNotSubmitBeanList().empty());
    EXPECT_FALSE(model().songBean.Score() == std::nullopt);
}

TEST_F(SongSceneTest, OneUploadIsInFlightAndTheNewestStateFollowsTheId) {
    logIn();
    choose(ShortSong());
    bootSong();
    backend.inject(backend::TestBackend::Fault::Stall, kAddPath, 1);
    start();
    // Past the first measure's box: the first upload stalls.
    ASSERT_TRUE(playUntil([&] { return controller().Uploader().InFlight(); }, 30));
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60));
    driver.seconds(1);
    // The later rises waited; only the stalled upload reached the backend.
    ASSERT_TRUE(waitFor([&] { return backend.stalledCount() == 1; }));
    EXPECT_EQ(adds().size(), 1u);
    // Meanwhile the run's state waits on the device.
    EXPECT_EQ(CacheDataSong::Instance().GetNotSubmitBeanList().size(), 1u);
    backend.releaseStalled();
    ASSERT_TRUE(waitFor([&] { return adds().size() == 2 && !controller().Uploader().InFlight(); }));
    const auto sent = adds();
    ASSERT_TRUE(controller().Uploader().Id());
    EXPECT_FALSE(sent[0].field("id"));
    EXPECT_EQ(sent[1].field("id"), *controller().Uploader().Id());
    EXPECT_EQ(sent[1].field("score"), model().songBean.Score());
    const auto stored = backend.store().results("song");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].fields.value("score", ""), model().songBean.Score().value_or(""));
    EXPECT_TRUE(CacheDataSong::Instance().GetNotSubmitBeanList().empty());
}

TEST_F(SongSceneTest, TwoChosenBoxesLoopTheMeasuresBetweenThem) {
    choose(ShortSong());
    bootSong();
    MeasureNumberBoxController* from = box(2);
    MeasureNumberBoxController* to = box(3);
    ASSERT_TRUE(from && to);
    // Choosing 1, then 2, then 3 keeps 2 and 3.
    box(1)->SelectClickEvent();
    from->SelectClickEvent();
    to->SelectClickEvent();
    EXPECT_FALSE(box(1)->checkedValue);
    EXPECT_TRUE(from->checkedValue && to->checkedValue);
    ASSERT_EQ(model().startOrEnd.size(), 2u);
    start();
    float before = 0;
    ASSERT_TRUE(playUntil(
        [&] {
            before = staffX();
            return model().isFingerMoveing;
        },
        30));
    shoot("song-loop-boxes");
    // The score runs back so that measure 2 comes again.
    ASSERT_TRUE(playUntil([&] { return !model().isFingerMoveing; }, 5));
    EXPECT_GT(staffX(), before + 700);
    const int judgedOnce = flow().studyRightNote;
    ASSERT_TRUE(playUntil([&] { return model().isFingerMoveing; }, 30));
    ASSERT_TRUE(playUntil([&] { return !model().isFingerMoveing; }, 5));
    // Measure 2's four notes were judged again.
    EXPECT_EQ(flow().studyRightNote, judgedOnce + 4);
    // Unchoosing the later point ends the loop: the song runs to its end.
    to->SelectClickEvent();
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60));
}

TEST_F(SongSceneTest, PracticeModeRepeatsAMeasureWithTwoWrongNotes) {
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_BOOL_SONG_INTELLECT, 1);
    choose(ShortSong());
    bootSong();
    EXPECT_EQ(driver.text("Canvas/IntellectButton/Text"), SongController::kPracticeModeText);
    // A tap on a box only shows the toast.
    box(2)->SelectClickEvent();
    EXPECT_TRUE(model().startOrEnd.empty());
    EXPECT_TRUE(driver.active("Canvas/MessageToast"));
    start();
    // Measure 1 (four treble notes and the bass) right, then two of measure 2 late.
    ASSERT_TRUE(playUntil([&] { return model().isFingerMoveing; }, 40,
                          [](int judged) { return judged == 5 || judged == 6; }));
    EXPECT_TRUE(model().anErrorFirst);
    ASSERT_EQ(model().startOrEndFirst.size(), 2u);
    EXPECT_EQ(MeasureNumberBoxController::getIndex(model().startOrEndFirst[0]), 2);
    EXPECT_EQ(MeasureNumberBoxController::getIndex(model().startOrEndFirst[1]), 3);
    ASSERT_TRUE(playUntil([&] { return !model().isFingerMoveing; }, 5));
    // After the move the first note of each staff counts right however long it waits.
    EXPECT_TRUE(model().isFingerMoved);
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 60));
    EXPECT_NE(driver.text("Canvas/TopBar/StatusText").find("小节"), std::string::npos);
}

TEST_F(SongSceneTest, ADragPausesJudgingAndAFlingGlidesWithinTheScore) {
    choose(ShortSong());
    bootSong();
    auto* mover = staff()->getComponent<SongMoveMeasureController>();
    ASSERT_TRUE(mover);
    // Before the start a touch moves nothing.
    const float rest = staffX();
    engine::Input& input = driver.engine().input();
    const engine::Vec2 at{480, 300};
    input.pointerDown(at);
    driver.frames(1);
    input.pointerMove(at + engine::Vec2{-200, 0});
    driver.frames(1);
    input.pointerUp(at + engine::Vec2{-200, 0});
    driver.frames(1);
    EXPECT_FLOAT_EQ(staffX(), rest);

    start();
    ASSERT_TRUE(playUntil([&] { return flow().studyRightNote >= 3; }, 30));
    // A flick to the left: the score follows the finger, then glides on.
    input.pointerDown(at);
    driver.frames(1);
    const float held = staffX();
    for (int i = 1; i <= 3; ++i) {
        input.pointerMove(at + engine::Vec2{-30.f * static_cast<float>(i), 0});
        driver.frames(2);
    }
    EXPECT_TRUE(model().isFingerMoveing);
    // 90 screen pixels in the score's units (the window shows the canvas at half size); the
    // frame in which the drag began may still scroll by one frame's way.
    const float perPixel = 1 / staff()->transform().parent()->lossyScale().x;
    EXPECT_NEAR(staffX(), held - 90 * perPixel, 8);
    for (auto* judge : driver.engine().findObjectsOfType<NoteCollisionSong>(true)) {
        EXPECT_FALSE(judge->enabled());
    }
    input.pointerUp(at + engine::Vec2{-90, 0});
    driver.frames(1);
    const float released = staffX();
    driver.seconds(0.3f);
    EXPECT_LT(staffX(), released - 10);
    ASSERT_TRUE(playUntil([&] { return !model().isFingerMoveing; }, 5));
    EXPECT_EQ(model().comboNumber, 2);
    for (auto* judge : driver.engine().findObjectsOfType<NoteCollisionSong>(true)) {
        EXPECT_TRUE(judge->enabled());
    }
    EXPECT_TRUE(CommonParams::Instance().isMoveBool);

    // A drag far to the right stops short of the score's start.
    input.pointerDown(at);
    driver.frames(1);
    for (int i = 1; i <= 20; ++i) {
        input.pointerMove(at + engine::Vec2{100.f * static_cast<float>(i), 0});
        driver.frames(2);
    }
    input.pointerUp(at + engine::Vec2{2000, 0});
    driver.seconds(3);
    EXPECT_LE(staffX(), SongMoveMeasureController::kStartBound);
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 80));
}

TEST_F(SongSceneTest, TheTutorialChainShowsOnceWhenASongStartsStepByStepOnItsTargets) {
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_SONG_TUTORIAL_01, 0);
    testing_support::TutorialProbe tutorial(driver);
    // Without a song the scene only offers the list: no tutorial yet.
    ASSERT_TRUE(driver.boot("Song"));
    driver.seconds(0.5f);
    EXPECT_FALSE(tutorial.shown());
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_SONG_TUTORIAL_01),
              0);

    chooseShipped("xiaoxingxing_song.xml");
    ASSERT_TRUE(driver.boot("Song"));
    ASSERT_TRUE(tutorial.shown());
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_SONG_TUTORIAL_01),
              1);
    struct Step {
        const char* text;
        const char* target;  // the object the step is about, if it shows yet
    };
    const Step steps[] = {
        {"点击\"开始后\"，可以通过左右滑动将五线谱移动到自已想练习的位置。", ""},
        {"选择两个小节点后，可以在两个小节点间循环练习。", ""},
        {"除了歌曲原有的时值外,我们还提供了慢速，来帮助大家更好的上手练习。", "Canvas/SpeedButton"},
        {"您可以在练习的过程中随时点击试听，来听一听当前要练习的小节或整首歌是什么旋律。",
         "Canvas/AuditionButton"},
        {"我们提供了演奏模式和练习模式，练习模式开启后,当你弹奏不是很顺畅时，APP将自动移动到小节"
         "开始，来帮助你重复练习。",
         "Canvas/IntellectButton"},
        {"我们优化了歌曲的分数计算方法,连击越多分数越高,还等什么,赶紧练起来吧！",
         "Canvas/TopBar/ScoreText"},
    };
    int number = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(number);
        driver.seconds(0.2f);
        EXPECT_EQ(tutorial.text(), step.text);
        EXPECT_TRUE(tutorial.highlights("Tutorial0" + std::to_string(number)));
        if (*step.target) {
            EXPECT_TRUE(tutorial.highlights(step.target));
        }
        shoot("song-tutorial-" + std::to_string(number));
        ++number;
        ASSERT_TRUE(tutorial.next());
    }
    EXPECT_FALSE(tutorial.shown());
    // The staff was drawn meanwhile, and the scene answers touches again.
    driver.seconds(1.2f);
    ASSERT_TRUE(driver.active("Canvas/PlayButton"));

    ASSERT_TRUE(driver.boot("Song"));
    driver.seconds(1.2f);
    EXPECT_FALSE(tutorial.shown());
}

}  // namespace

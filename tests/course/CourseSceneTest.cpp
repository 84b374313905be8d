/*
 * Plays the Course scene from boot to result popup and checks what the learner sees, which
 * measures stay on the staff and what is recorded. A course chosen before the boot is taken up
 * when the scene loads; after a click on play, injected answers carry the run on until the popup
 * opens. The counters and unsent records live in singletons, so results are read there as well as
 * from the screen. The last two tests put a bare popup in place of the course list and call its
 * close callbacks by hand.
 */
#include "tests/course/CourseSceneFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Course/LevelUpPopupCourseController.h"
#include "Pitch/GetMultiPitchComponent.h"
#include "foundation/Manager/Popup.h"
#include "platform/engine/Engine.h"
#include "platform/net/ShippedFiles.h"
#include "platform/ui/Image.h"
#include "tests/course/CourseScore.h"
#include "tests/support/TempFolder.h"

namespace {

class CourseSceneTest : public CourseSceneFixture {
  protected:
    // The numbers of the measure objects under the measure parent, in their order there.
    std::vector<int> measureNumbers() {
        std::vector<int> numbers;
        engine::GameObject* parent = driver.object(kMeasureParent);
        if (!parent) {
            return numbers;
        }
        for (engine::Transform* child : parent->transform().children()) {
            // A destroyed object can still be listed among the children; counting it would make a
            // removed measure look present.
            if (!child->gameObject().destroyed()) {
                // Skips the seven letters of "Measure", so "Measure12" gives 12. A child whose
                // name has no number there would make stoi throw.
                numbers.push_back(std::stoi(child->gameObject().name().substr(7)));
            }
        }
        return numbers;
    }
};

TEST_F(CourseSceneTest, ACourseOfFortyEightNotesIsPlayedRatedAndRecordedOnce) {
    const std::string member = logIn("open-course");
    // The eight pitches are walked through six times to fill the 48 notes.
    choose(CourseScore(12, 4, {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5"}));
    bootCourse();
    EXPECT_TRUE(screen.isLandscape());
    EXPECT_EQ(driver.text("Canvas/TopBar/ShowItemCourseButton"), "小步舞曲");
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "C");
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
    EXPECT_TRUE(driver.object("Canvas/StaveView/FightLine"));
    // The lead-in measure and four measures of four beats ahead.
    EXPECT_TRUE(driver.object(std::string(kMeasureParent) + "/Measure4"));
    // The lead-in is Measure0, so five objects exist before the run: 0 to 4.
    EXPECT_FALSE(driver.object(std::string(kMeasureParent) + "/Measure5"));
    EXPECT_EQ(controller().BeatPlayCount(), 7);
    shoot("course-start");

    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(CommonParams::RunModel, ModelName::Course);
    EXPECT_TRUE(driver.object("Canvas")->getComponent<GetMultiPitchComponent>()->enabled());
    EXPECT_FALSE(driver.active("Canvas/PlayButton"));
    EXPECT_EQ(driver.text("Canvas/TopBar/StatusText"), "练习中...");
    // Four notes are answered late: 44 of 48 right, past the 40 notes of the answer window.
    const auto late = [](int judged) {
        // Spread over the run, so that late answers fall near its start, in the middle and just
        // before its end.
        return judged == 3 || judged == 17 || judged == 30 || judged == 46;
    };
    ASSERT_TRUE(
        playUntil([] { return BaseCommonParamsFlow::Instance().studyRightNote >= 6; }, 30, late));
    shoot("course-running");
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 150, late));
    driver.seconds(2.5f);
    shoot("course-popup");
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    EXPECT_TRUE(controller().RunEnded());
    EXPECT_EQ(flow.studyRightNote, 44);
    EXPECT_EQ(flow.studyErrorNote, 4);
    EXPECT_FLOAT_EQ(flow.testRealAccuracy, 91.67f);
    EXPECT_FALSE(CommonParams::Instance().pianoPickBool);
    auto* popup = driver.engine().findObjectOfType<LevelUpPopupCourseController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(driver.text("Canvas/LevelUpPopupCourse(Clone)/Window/Panel/Title"), "小步舞曲");
    // The popup rounds 44 / 48 = 91.67 % to a whole percent, while the flow and the record keep
    // two decimals.
    EXPECT_EQ(driver.text("Canvas/LevelUpPopupCourse(Clone)/Window/Panel/SuccessText"), "92%");
    for (const auto& star : {popup->star1, popup->star2, popup->star3}) {
        EXPECT_EQ(star.lock()->getComponent<ui::Image>()->sprite, popup->starYellow);
    }

    // The course results have no endpoint: the record stays in the unsent list, and leaving
    // the scene after the run adds nothing more.
    const auto check = [&member] {
        const auto kept = CacheDataCourse::Instance().GetNotSubmitBeanList();
        // A failed ASSERT leaves just this lambda, which is enough to keep kept[0] from being read
        // on an empty list.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].MemberId(), member);
        EXPECT_EQ(kept[0].StudyRightNote(), 44);
        EXPECT_EQ(kept[0].StudyErrorNote(), 4);
        EXPECT_FLOAT_EQ(kept[0].TestRealAccuracy(), 91.67f);
        EXPECT_EQ(kept[0].SongDataId(), "12");
        EXPECT_EQ(kept[0].SongDataName(), "小步舞曲");
        EXPECT_EQ(kept[0].CourseName(), "01|C|0|0");
        EXPECT_GT(kept[0].StudyUseTime(), 48);
    };
    check();
    // Leaving tears the scene down, a second moment at which the run could be recorded; the
    // repeated check would then find two records.
    driver.engine().loadScene("Home");
    driver.frames(2);
    check();
}

TEST_F(CourseSceneTest, OldMeasuresGoOldestFirstEachOnce) {
    // In 2/4 a measure is added, and the oldest removed, every two beats, while each removal
    // waits 3 s: the removals overlap.
    choose(CourseScore(16, 2, {"E4", "G4"}));
    bootCourse();
    // Eight measures of two beats ahead.
    EXPECT_TRUE(driver.object(std::string(kMeasureParent) + "/Measure8"));
    EXPECT_FALSE(driver.object(std::string(kMeasureParent) + "/Measure9"));
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    int oldest = 0;
    bool ordered = true;
    // The empty third argument asks for no late answers, which is why all 32 notes count as right
    // at the end. The last argument looks at the staff again and again while the run goes on,
    // because a wrong order in between would no longer show once the popup is open.
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 120, {},
                          [&] {
                              const std::vector<int> numbers = measureNumbers();
                              for (std::size_t i = 1; i < numbers.size(); ++i) {
                                  // Neighbours must differ by exactly one: removing measure 4
                                  // before measure 3 would leave 3, 5 and clear the flag. The flag
                                  // is never set again, so one bad moment is enough to fail the
                                  // test.
                                  ordered = ordered && numbers[i] == numbers[i - 1] + 1;
                              }
                              if (!numbers.empty()) {
                                  // The front number may stay or grow. If it fell, a measure
                                  // already gone would have come back.
                                  ordered = ordered && numbers.front() >= oldest;
                                  oldest = numbers.front();
                              }
                          }));
    EXPECT_TRUE(ordered);
    // Every measure was drawn (the lead-in and 16) and the passed ones are gone.
    const std::vector<int> left = measureNumbers();
    ASSERT_FALSE(left.empty());
    // Numbering starts with the lead-in at 0, so the last of the 16 written measures is Measure16.
    EXPECT_EQ(left.back(), 16);
    EXPECT_GT(left.front(), 5);
    EXPECT_EQ(BaseCommonParamsFlow::Instance().studyRightNote, 32);
}

TEST_F(CourseSceneTest, TheMeasuresDrawnAheadFillFourMeasuresOfFourBeats) {
    // The reach is 16 beats, rounded up to whole measures: 16 / 4 = 4, 16 / 3 = 5.33 and so 6, 16
    // / 2 = 8.
    for (const auto& [beats, ahead] : {std::pair{4, 4}, std::pair{3, 6}, std::pair{2, 8}}) {
        choose(CourseScore(12, beats, {"C4"}));
        bootCourse();
        const std::string last = std::string(kMeasureParent) + "/Measure" + std::to_string(ahead);
        EXPECT_TRUE(driver.object(last)) << beats;
        EXPECT_FALSE(
            driver.object(std::string(kMeasureParent) + "/Measure" + std::to_string(ahead + 1)))
            << beats;
        // Leaves the Course scene, so that the next round boots it anew with its own metre instead
        // of meeting the measures of this one.
        driver.engine().loadScene("Home");
        driver.frames(1);
    }
}

TEST_F(CourseSceneTest, ACourseWithoutItsScoreFallsBackToTheShippedExercise) {
    // Chosen before its download finished: no content.
    choose("");
    bootCourse();
    // The title comes from the exercise too, not from the chosen course, whose name is 小步舞曲.
    EXPECT_EQ(driver.text("Canvas/TopBar/ShowItemCourseButton"), "C大调音阶练习");
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
    EXPECT_TRUE(driver.object(std::string(kMeasureParent) + "/Measure1"));
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    ASSERT_TRUE(playUntil([&] { return popupOpen(); }, 90));
    // No note was asked to be late, so a full score shows that the fallback exercise can be played
    // to its end like a chosen course.
    EXPECT_FLOAT_EQ(BaseCommonParamsFlow::Instance().testRealAccuracy, 100);
    EXPECT_EQ(BaseCommonParamsFlow::Instance().studyErrorNote, 0);
}

TEST_F(CourseSceneTest, ACourseChosenFromTheCourseNameReloadsTheSceneWithIt) {
    driver.engine().registerTemplate(
        "ItemsCoursePopup", [](engine::Engine & e) -> auto& {
            auto& popup = e.create("ItemsCoursePopup");
            popup.addComponent<Popup>();
            return popup;
        });
    bootCourse();
    ASSERT_EQ(driver.text("Canvas/TopBar/ShowItemCourseButton"), "C大调音阶练习");
    ASSERT_TRUE(driver.click("Canvas/TopBar/ShowItemCourseButton"));
    driver.frames(2);
    // Has to come before the callback: the reload takes whatever course is saved at that moment,
    // as when a learner picks one in the open list.
    choose(CourseScore(2, 4, {"C4"}), "01|G|4|1");
    driver.engine().findObjectOfType<Popup>()->yesCloseCallBack();
    driver.seconds(1.8f);
    EXPECT_EQ(driver.text("Canvas/TopBar/ShowItemCourseButton"), "小步舞曲");
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "G");
}

TEST_F(CourseSceneTest, WithNoScoreAtAllTheCourseListOpensUntilACourseIsChosen) {
    // An empty folder takes away the shipped exercise that the scene would otherwise fall back to.
    TempFolder empty;
    net::ShippedFiles none{empty.path()};
    addServices([&none](platform::Services& table) { table.shippedFiles = &none; });
    ASSERT_TRUE(driver.boot("Course"));
    // A stand-in for the scene's own course list, which counts its openings.
    int opened = 0;
    driver.engine().registerTemplate(
        "ItemsCoursePopup", [&](engine::Engine & e) -> auto& {
            ++opened;
            auto& popup = e.create("ItemsCoursePopup");
            popup.addComponent<Popup>();
            return popup;
        });
    driver.seconds(1.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(driver.active("Canvas/PlayButton"));
    // Closed without a choice, it opens again a second later.
    driver.engine().findObjectOfType<Popup>()->noCloseCallBack();
    driver.seconds(1.8f);
    EXPECT_EQ(opened, 2);
    // A course is chosen: its key is saved and the scene loads again with it.
    choose(CourseScore(2, 4, {"C4"}), "01|D|1|2");
    // `choose` has already saved D as the mode's key. Putting C back means that the D expected
    // below can only come from the scene's own handling of the choice.
    CacheUserParameter::Instance().SetCurrentModeAndKey("course", "01|C|0|0");
    driver.engine().findObjectOfType<Popup>()->yesCloseCallBack();
    driver.seconds(1.8f);
    EXPECT_EQ(CacheUserParameter::Instance().GetCurrentModeAndKey("course", ""), "01|D|1|2");
    EXPECT_EQ(driver.text("Canvas/TopBar/CurrentText"), "D");
    EXPECT_TRUE(driver.active("Canvas/PlayButton"));
    // Still 2: with a score at hand the reloaded scene has no reason to open the list.
    EXPECT_EQ(opened, 2);
}

}  // namespace

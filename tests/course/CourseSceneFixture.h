#pragma once

#include <string>

#include "Course/CourseController.h"
#include "Course/CourseModel.h"
#include "app/scenes/CourseScene.h"
#include "foundation/Bean/CourseDataBean.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "tests/support/HaltedNoteFixture.h"

// The Course scene in the app's test setting. A learner answers the notes that halt at the
// judge line by injected detections, right at once or wrong (too late).
class CourseSceneFixture : public testing_support::HaltedNoteFixture<> {
  protected:
    static constexpr const char* kMeasureParent =
        "Canvas/StaveView/Paragraph1/measureParentMask/measureParent";

    // A late answer comes after the 0.8 s a right answer has.
    CourseSceneFixture() : HaltedNoteFixture({.lateAfter = 1.2f}) {
        alsoReset({&CourseModel::ResetForTests});
        driver.engine().registerScene("Course", app::buildCourse);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
    }

    // Chooses a course as the course list does: saved as the current course, its key as the
    // mode's key.
    static void choose(const std::string& content, const std::string& mode = "01|C|0|0") {
        CourseDataBean course;
        course.Id(std::string("12"));
        course.Name(std::string("小步舞曲"));
        course.Mode(mode);
        course.Content(content);
        course.Version(1);
        course.Difficulty(1);
        CacheDataCourse::Instance().SetCurrentCourseBean(course);
        CacheUserParameter::Instance().SetCurrentModeAndKey("course", mode);
    }

    // Boots the scene and waits until the staff is drawn.
    void bootCourse() {
        ASSERT_TRUE(driver.boot("Course"));
        driver.seconds(1.2f);
    }

    CourseController& controller() {
        return *driver.object("Canvas")->getComponent<CourseController>();
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupCourse(Clone)") != nullptr; }
};

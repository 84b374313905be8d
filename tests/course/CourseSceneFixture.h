#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Course/CourseController.h"
#include "Course/CourseModel.h"
#include "app/scenes/CourseScene.h"
#include "foundation/Bean/CourseDataBean.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/NoteNameMatcher.h"
#include "tests/support/AppSceneFixture.h"
#include "tests/support/DetectedPitches.h"

// The Course scene in the app's test setting. A learner answers the notes that halt at the
// judge line by injected detections, right at once or wrong (too late).
class CourseSceneFixture : public testing_support::AppSceneFixture {
  protected:
    static constexpr const char* kMeasureParent =
        "Canvas/StaveView/Paragraph1/measureParentMask/measureParent";

    CourseSceneFixture() {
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

    // The judges of the notes halted at the judge line.
    std::vector<BaseNoteCollisionFlow*> halted() {
        std::vector<BaseNoteCollisionFlow*> out;
        if (CommonParams::Instance().isMoveBool) {
            return out;
        }
        for (auto* judge : driver.engine().findObjectsOfType<BaseNoteCollisionFlow>()) {
            if (judge->isIn && !judge->isCheckPassNoteBool) {
                out.push_back(judge);
            }
        }
        return out;
    }

    // Plays on until `done` holds or `limit` seconds pass, answering each halted note at once
    // unless `wrong` says the note numbered so (from 0) is to be late: then it is answered only
    // after the 0.8 s a right answer has. `eachFrame` looks at the scene after every frame.
    bool playUntil(const std::function<bool()>& done, float limit,
                   const std::function<bool(int judged)>& wrong = {},
                   const std::function<void()>& eachFrame = {}) {
        const float step = 1.f / driver.engine().targetFrameRate;
        float haltedFor = 0;
        for (float t = 0; t < limit; t += step) {
            if (done()) {
                return true;
            }
            const auto waiting = halted();
            if (waiting.empty()) {
                haltedFor = 0;
            } else {
                haltedFor += step;
                const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
                const bool late = wrong && wrong(flow.studyRightNote + flow.studyErrorNote);
                if (!late || haltedFor > 1.2f) {
                    for (auto* judge : waiting) {
                        std::vector<std::string> names;
                        for (const auto& name : NoteNameMatcher::SplitNames(judge->octaveStep)) {
                            names.push_back(name);
                        }
                        CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                            testing_support::Detected(std::move(names)));
                    }
                    CommonParams::IS_NEW_PITCH = true;
                }
            }
            driver.frames(1);
            if (eachFrame) {
                eachFrame();
            }
        }
        return done();
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupCourse(Clone)") != nullptr; }
};

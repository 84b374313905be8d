#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Course/CourseController.h"
#include "Course/CourseModel.h"
#include "Course/CourseView.h"
#include "Pitch/GetMultiPitchComponent.h"
#include "app/FoundationLinks.h"
#include "app/scenes/CourseScene.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Analytics.h"
#include "platform/device/HostActivity.h"
#include "platform/device/MicrophonePermission.h"
#include "platform/device/Screen.h"
#include "platform/net/ShippedFiles.h"
#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "tests/support/DetectedPitches.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStores.h"

// The Course scene headless on the virtual clock, with stores in a temporary folder and the
// shipped data folder. A learner answers the notes that halt at the judge line by injected
// detections, right at once or wrong (too late).
class CourseSceneFixture : public ::testing::Test {
  protected:
    static constexpr const char* kMeasureParent =
        "Canvas/StaveView/Paragraph1/measureParentMask/measureParent";

    CourseSceneFixture() {
        resetSingletons();
        platform::Services table;
        table.engine = &driver.engine();
        table.screen = &screen;
        table.shippedFiles = &shipped;
        stores.install(table);
        driver.engine().registerScene("Course", app::buildCourse);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
        links = std::make_unique<app::FoundationLinks>(analytics, microphone, host);
    }

    ~CourseSceneFixture() override {
        driver.engine().loadScene("Home");
        links.reset();
        resetSingletons();
    }

    static void resetSingletons() {
        CommonParams::ResetForTests();
        CommonParams::IS_NEW_PITCH = false;
        BaseCommonParamsFlow::ResetForTests();
        CacheUserParameter::ResetForTests();
        CacheDataUser::ResetForTests();
        CacheDataOther::ResetForTests();
        CacheDataCourse::ResetForTests();
        CourseModel::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        GetMultiPitchComponent::ResetStaticsForTests();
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
        if (CommonParams::Instance().isMoveBool)
            return out;
        for (auto* judge : driver.engine().findObjectsOfType<BaseNoteCollisionFlow>())
            if (judge->isIn && !judge->isCheckPassNoteBool)
                out.push_back(judge);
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
            if (done())
                return true;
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
                        for (const auto& name : NoteNameMatcher::SplitNames(judge->octaveStep))
                            names.push_back(name);
                        CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                            testing_support::Detected(std::move(names)));
                    }
                    CommonParams::IS_NEW_PITCH = true;
                }
            }
            driver.frames(1);
            if (eachFrame)
                eachFrame();
        }
        return done();
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupCourse(Clone)") != nullptr; }

    // With SR_SCREENSHOT_DIR set, the scene as the window shows it, into NAME.png there.
    void shoot(const std::string& name) {
        const char* dir = std::getenv("SR_SCREENSHOT_DIR");
        if (!dir)
            return;
        auto opened = canvas::CanvasRenderer::open();
        ASSERT_TRUE(opened.renderer) << opened.error;
        for (auto* c : driver.engine().findObjectsOfType<ui::Canvas>())
            c->fitToScreen();
        render::Frame frame(960, 540);
        opened.renderer->draw(driver.engine(), frame, render::Color::white());
        std::string error;
        EXPECT_TRUE(render::writePngFile(render::Texture::fromFrame(frame),
                                         std::string(dir) + "/" + name + ".png", &error))
            << error;
    }

    net::ShippedFiles shipped{net::ShippedFiles::defaultFolder()};
    device::Screen screen;
    TempFolder deviceFolder;
    device::Analytics analytics{deviceFolder.path()};
    device::MicrophonePermission microphone;
    device::HostActivity host;
    std::unique_ptr<app::FoundationLinks> links;
    testing_support::SceneDriver driver{{960, 540}};
    // Last, so that the services table is put back before the scene goes.
    TestStores stores;
};

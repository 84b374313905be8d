#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "Stave/StaveController.h"
#include "Stave/StaveModel.h"
#include "app/FoundationLinks.h"
#include "app/scenes/StaveScene.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Util/CommonParams.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Analytics.h"
#include "platform/device/HostActivity.h"
#include "platform/device/MicrophonePermission.h"
#include "platform/device/Screen.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/WebClient.h"
#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/LevelUpPopupStaveController.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/DetectedPitches.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStores.h"

// The Stave scene headless on the virtual clock, with stores in a temporary folder, the
// shipped data folder and the test backend as the server. A learner answers the notes that
// halt at the judge line by injected detections, right at once or wrong (too late).
class StaveSceneFixture : public ::testing::Test {
  protected:
    static constexpr const char* kStavePath = "/mvapi/stave/add";
    static constexpr const char* kLevelKey = "stave01|C|0|0";
    static constexpr const char* kExamButton = "Canvas/ExamButtonDock/StartExamButton";

    StaveSceneFixture() {
        resetSingletons();
        platform::Services table;
        table.engine = &driver.engine();
        table.screen = &screen;
        table.web = &web;
        table.shippedFiles = &shipped;
        stores.install(table);
        driver.engine().addHook(engine::Engine::Hook::BeforeUpdate, [this] { web.pump(); });
        driver.engine().registerScene("Stave", app::buildStave);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
        links = std::make_unique<app::FoundationLinks>(analytics, microphone, host);
        EXPECT_TRUE(backend.start());
        KestraNetworkManager::setServerBaseUrl(backend.baseUrl());
    }

    ~StaveSceneFixture() override {
        backend.releaseStalled();
        driver.engine().loadScene("Home");
        backend.stop();
        links.reset();
        KestraNetworkManager::setServerBaseUrl(KestraNetworkManager::DEFAULT_SERVER_BASE_URL);
        resetSingletons();
    }

    static void resetSingletons() {
        CommonParams::ResetForTests();
        CommonParams::IS_NEW_PITCH = false;
        BaseCommonParamsFlow::ResetForTests();
        CacheUserParameter::ResetForTests();
        CacheDataUser::ResetForTests();
        CacheDataOther::ResetForTests();
        CacheDataStave::ResetForTests();
        StaveModel::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        GetMultiPitchComponent::ResetStaticsForTests();
    }

    static std::string dataFolder() { return net::ShippedFiles::defaultFolder().string(); }

    // A member registered at the backend and logged in on the device.
    std::string logIn() {
        const auto [id, token] = backend.seedMember("open-stave", "小明");
        UserInfoBean user;
        user.Id(id);
        user.OpenId(std::string("open-stave"));
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setXAccessToken(token);
        return id;
    }

    // Boots the scene and waits until the staff is drawn.
    void bootStave() {
        ASSERT_TRUE(driver.boot("Stave"));
        driver.seconds(1.2f);
    }

    StaveController& controller() {
        return *driver.object("Canvas")->getComponent<StaveController>();
    }

    // The judges of the notes halted at the judge line.
    std::vector<BaseNoteCollisionFlow*> halted() {
        std::vector<BaseNoteCollisionFlow*> out;
        for (auto* judge : driver.engine().findObjectsOfType<BaseNoteCollisionFlow>())
            if (judge->isIn && !judge->isCheckPassNoteBool && !CommonParams::Instance().isMoveBool)
                out.push_back(judge);
        return out;
    }

    static PitchDetectionResult detected(const std::string& joined) {
        std::vector<std::string> names;
        std::stringstream parts(joined);
        for (std::string name; std::getline(parts, name, '|');)
            names.push_back(name);
        return testing_support::Detected(std::move(names));
    }

    // Plays on until `done` holds or `limit` seconds pass, answering each halted note right
    // unless `wrong` says it is to be wrong (answered only after the 1 s a right answer has).
    bool playUntil(const std::function<bool()>& done, float limit,
                   const std::function<bool(int judged)>& wrong = {}) {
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
                const int judged = flow.studyRightNote + flow.studyErrorNote;
                const bool late = wrong && wrong(judged);
                if (!late || haltedFor > 1.3f) {
                    for (auto* judge : waiting)
                        CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                            detected(judge->octaveStep));
                    CommonParams::IS_NEW_PITCH = true;
                }
            }
            driver.frames(1);
        }
        return done();
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupStave(Clone)") != nullptr; }
    bool examButtonShown() {
        auto* button = driver.object(kExamButton);
        return button && button->transform().localPosition().y > -400;
    }

    // Waits for replies of the backend while frames run.
    bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            web.waitForActivity(std::chrono::milliseconds(5));
            driver.frames(1);
        }
        return true;
    }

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

    net::WebClient web;
    backend::TestBackend backend;
    net::ShippedFiles shipped{dataFolder()};
    device::Screen screen;
    // The app's own wiring of the device: the microphone permission above all.
    TempFolder deviceFolder;
    device::Analytics analytics{deviceFolder.path()};
    device::MicrophonePermission microphone;
    device::HostActivity host;
    std::unique_ptr<app::FoundationLinks> links;
    testing_support::SceneDriver driver{{960, 540}};
    // Last, so that the services table is put back before the scene goes.
    TestStores stores;
};

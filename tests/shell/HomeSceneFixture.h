#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "Stave/StaveModel.h"
#include "app/SceneRegistry.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/DeviceLink.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Analytics.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/device/HostActivity.h"
#include "platform/device/Screen.h"
#include "platform/device/ShareSdk.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/WebClient.h"
#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "shell/HomeView.h"
#include "shell/InitApplication.h"
#include "shell/RankingParams.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TestStores.h"

// A sign-in provider that answers WeChat sign-ins with a user of its script instead of the
// desktop's failure.
class ScriptedShareSdk : public device::ShareSdk {
  public:
    std::optional<Answer> next;

  protected:
    Answer userInfoAnswer(int platform) override {
        return next ? *next : ShareSdk::userInfoAnswer(platform);
    }
};

// The app's scenes headless on the virtual clock, with the stores, the device's identity and
// the analytics in a temporary folder, the scripted sign-in provider, the installer stand-in
// and the test backend as the server.
class HomeSceneFixture : public ::testing::Test {
  protected:
    static constexpr const char* kVersion = "1.0.0";

    HomeSceneFixture() {
        resetSingletons();
        std::ofstream(stores.folder() / "machine-id") << "0123456789abcdef0123456789abcdef\n";
        platform::Services table;
        table.engine = &driver.engine();
        table.application = &application;
        table.screen = &screen;
        table.identity = &identity;
        table.web = &web;
        table.shippedFiles = &shipped;
        table.analytics = &analytics;
        table.shareSdk = &share;
        stores.install(table);
        DeviceLink link;
        link.installPackage = [this](const std::string& path) {
            return host.installApk(path).error;
        };
        previousLink = DeviceLink::install(std::move(link));
        driver.engine().addHook(engine::Engine::Hook::BeforeUpdate, [this] {
            web.pump();
            share.pump();
        });
        app::registerScenes(driver.engine());
        platform::Log::clear();
        EXPECT_TRUE(backend.start());
        KestraNetworkManager::setServerBaseUrl(backend.baseUrl());
        // No newer version unless a test offers one.
        backend.setVersionResult(nlohmann::json::array());
    }

    ~HomeSceneFixture() override {
        backend.releaseStalled();
        driver.engine().loadScene("Gallery");
        backend.stop();
        DeviceLink::install(std::move(previousLink));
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
        CacheDataSingle::ResetForTests();
        CacheDataStave::ResetForTests();
        CacheDataSong::ResetForTests();
        CacheDataChord::ResetForTests();
        CacheDataRhythm::ResetForTests();
        CacheDataCourse::ResetForTests();
        StaveModel::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        GetMultiPitchComponent::ResetStaticsForTests();
        InitApplication::ResetForTests();
        RankingParams::ResetForTests();
        HomeView::ResetForTests();
    }

    // A member registered at the backend; stored on the device as a WeChat login, with a
    // valid token when `withToken`.
    std::string storeLogin(const std::string& openId, bool withToken) {
        const auto [id, token] = backend.seedMember(openId, "小明");
        UserInfoBean user;
        user.Id(id);
        user.OpenId(openId);
        user.NickName(std::string("小明"));
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setLoginType("1");
        if (withToken) {
            CacheDataUser::Instance().setXAccessToken(token);
        }
        return id;
    }

    // An installation that has run before: it has its machine code and the questionnaire.
    void notFirstRun() {
        CacheDataUser::Instance().setMachineCode("device*-*guid");
        CacheDataOther::Instance().setCacheInt(
            CacheDataOther::MODEL_STRING_OTHER_INFORMATION_COLLECT_TIMES, 1);
    }

    bool bootHome() { return driver.boot("Home"); }

    // Runs frames while the backend answers, until `done` holds (false after 5 s).
    bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            web.waitForActivity(std::chrono::milliseconds(5));
            driver.frames(1);
        }
        return true;
    }

    // Lets every request made so far be answered and handled.
    void settle() {
        waitFor([this] { return web.pending() == 0; });
        driver.frames(2);
    }

    std::size_t received(const std::string& path) { return backend.received(path).size(); }

    engine::GameObject* popup(const std::string& name) {
        return driver.engine().find("Canvas/" + name + "(Clone)");
    }

    bool logged(const std::string& line) const {
        for (const auto& l : platform::Log::lines()) {
            if (l.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // With SR_SCREENSHOT_DIR set, the scene as the window shows it, into NAME.png there.
    void shoot(const std::string& name) {
        const char* dir = std::getenv("SR_SCREENSHOT_DIR");
        if (!dir) {
            return;
        }
        auto opened = canvas::CanvasRenderer::open();
        ASSERT_TRUE(opened.renderer) << opened.error;
        for (auto* c : driver.engine().findObjectsOfType<ui::Canvas>()) {
            c->fitToScreen();
        }
        render::Frame frame(540, 960);
        opened.renderer->draw(driver.engine(), frame, render::Color::white());
        std::string error;
        EXPECT_TRUE(render::writePngFile(render::Texture::fromFrame(frame),
                                         std::string(dir) + "/" + name + ".png", &error))
            << error;
    }

    TestStores stores;
    const std::filesystem::path& folder = stores.folder();
    device::Application application{kVersion, folder, net::ShippedFiles::defaultFolder()};
    device::DeviceIdentity identity{"com.melvora.sightreader", folder, folder / "machine-id"};
    device::Analytics analytics{folder};
    device::HostActivity host;
    ScriptedShareSdk share;
    net::WebClient web;
    backend::TestBackend backend;
    net::ShippedFiles shipped{net::ShippedFiles::defaultFolder()};
    device::Screen screen;
    DeviceLink previousLink;
    testing_support::SceneDriver driver{{540, 960}};
};

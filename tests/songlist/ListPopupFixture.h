#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/ListPopups.h"
#include "app/SceneParts.h"
#include "app/Widgets.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/CommonParams.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/WebClient.h"
#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TestStores.h"

// A landscape scene whose popup opener opens the song or course list, with stores in a
// temporary folder, the shipped data folder and the test backend as the server.
class ListPopupFixture : public ::testing::Test {
  protected:
    static constexpr const char* kSongPopup = "Canvas/ItemsSongPopup(Clone)";
    static constexpr const char* kCoursePopup = "Canvas/ItemsCoursePopup(Clone)";
    static constexpr const char* kSongListPath = "/mvapi/song/songDataTestList";
    static constexpr const char* kMaxListPath = "/mvapi/song/mvSongMaxList";
    static constexpr const char* kStudyPath = "/mvapi/song/findStudyData";

    ListPopupFixture() {
        resetSingletons();
        platform::Services table;
        table.engine = &driver.engine();
        table.screen = &screen;
        table.web = &web;
        table.shippedFiles = &shipped;
        table.application = &application;
        stores.install(table);
        driver.engine().addHook(engine::Engine::Hook::BeforeUpdate, [this] { web.pump(); });
        driver.engine().registerScene("Lists", [](engine::Engine& e) {
            app::registerSongListPopup(e);
            app::registerCourseListPopup(e);
            auto& canvas = app::makeCanvas(e, device::Screen::Orientation::LandscapeLeft);
            app::makeBackground(canvas.transform());
            canvas.addComponent<PopupOpener>();
        });
        driver.engine().registerScene("Empty", [](engine::Engine&) {});
        EXPECT_TRUE(backend.start());
        KestraNetworkManager::setServerBaseUrl(backend.baseUrl());
        EXPECT_TRUE(driver.boot("Lists"));
    }

    ~ListPopupFixture() override {
        backend.releaseStalled();
        driver.engine().loadScene("Empty");
        driver.frames(1);
        backend.stop();
        KestraNetworkManager::setServerBaseUrl(KestraNetworkManager::DEFAULT_SERVER_BASE_URL);
        resetSingletons();
    }

    static void resetSingletons() {
        CommonParams::ResetForTests();
        CacheUserParameter::ResetForTests();
        CacheDataUser::ResetForTests();
        CacheDataCourse::ResetForTests();
    }

    static std::string dataFolder() { return net::ShippedFiles::defaultFolder().string(); }

    void logIn() {
        const auto [id, token] = backend.seedMember("open-songs", "小明");
        UserInfoBean user;
        user.Id(id);
        user.OpenId(std::string("open-songs"));
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setXAccessToken(token);
    }

    // Opens a list popup through the scene's opener; its answers are collected in `answers`.
    void open(const char* popupTemplate) {
        auto* opener = driver.object("Canvas")->getComponent<PopupOpener>();
        ASSERT_TRUE(opener);
        opener->popupMatrice = popupTemplate;
        opener->callBack = [this](bool yes, const std::string&) { answers.push_back(yes); };
        opener->OpenPopup();
        driver.seconds(0.5f);  // the popup has grown to its size
    }

    // Closes the open popup with its close button and waits until it is gone.
    void closeWith(const std::string& popup) {
        ASSERT_TRUE(driver.click(popup + "/Window/Panel/CloseButton"));
        ASSERT_TRUE(waitFor([&] { return driver.object(popup) == nullptr; }));
    }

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

    // Runs frames for a while, letting replies in, for checks that something does not happen.
    void settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            web.waitForActivity(std::chrono::milliseconds(2));
            driver.frames(1);
        }
    }

    // Scrolls a list ("…/Scroll View") to its end, as a learner's drag would.
    void scrollToEnd(const std::string& view) {
        engine::GameObject* list = driver.object(view);
        ASSERT_TRUE(list);
        ASSERT_TRUE(driver.drag(view, {0, 2000}));
        EXPECT_FLOAT_EQ(list->getComponent<ui::ScrollRect>()->normalizedPosition().y, 1);
    }

    // The names of the list's items in the order the list shows them.
    std::vector<std::string> itemNames(const std::string& content) const {
        std::vector<std::string> names;
        if (engine::GameObject* list = driver.object(content)) {
            for (engine::Transform* child : list->transform().children()) {
                if (child->gameObject().activeSelf() && !child->gameObject().destroyPending()) {
                    names.push_back(child->gameObject().name());
                }
            }
        }
        return names;
    }

    // How many of an item's stars are lit.
    int litStars(const std::string& starsPath, int count) const {
        int lit = 0;
        for (int a = 1; a <= count; ++a) {
            engine::GameObject* star = driver.object(starsPath + "/Star" + std::to_string(a));
            auto* image = star ? star->getComponent<ui::Image>() : nullptr;
            lit += image != nullptr && image->sprite == app::YellowStar();
        }
        return lit;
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
    device::Application application{"2.1.0", "", dataFolder()};
    device::Screen screen;
    testing_support::SceneDriver driver{{960, 540}};
    std::vector<bool> answers;
    // Last, so that the services table is put back before the scene goes.
    TestStores stores;
};

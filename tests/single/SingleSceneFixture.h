#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "Single/ScoreViewSingle.h"
#include "Single/SingleModel.h"
#include "Single/SinglePlayController.h"
#include "Single/SingleSecondBGController.h"
#include "Single/SingleSongController.h"
#include "Single/SingleView.h"
#include "app/scenes/SingleScene.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/RandomScript.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Screen.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/WebClient.h"
#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Services.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "platform/store/SecretFileBackend.h"
#include "platform/store/SecretStore.h"
#include "platform/ui/Canvas.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TempFolder.h"

// The Single scene headless on the virtual clock, portrait, with stores in a temporary
// folder, the shipped data folder and the test backend as the server.
class SingleSceneFixture : public ::testing::Test {
  protected:
    SingleSceneFixture() {
        resetSingletons();
        openStores();
        platform::Services table;
        table.engine = &driver.engine();
        table.screen = &screen;
        table.web = &web;
        table.preferences = preferences.get();
        table.saveData = saveData.get();
        table.secrets = secrets.get();
        table.shippedFiles = &shipped;
        previous = platform::Services::install(table);
        driver.engine().addHook(engine::Engine::Hook::BeforeUpdate, [this] { web.pump(); });
        driver.engine().registerScene("Single", app::buildSingle);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
        EXPECT_TRUE(backend.start());
        KestraNetworkManager::setServerBaseUrl(backend.baseUrl());
        StatlyManager::SetReporter([this](const std::string& key, const std::string& value) {
            events.emplace_back(key, value);
        });
        RandomScript::Seed(7);
        // The practice core reads the drill's model through the link the app installs.
        SingleDrillLink::install([]() -> SingleDrillModel& { return SingleModel::Instance(); });
        // The tutorial has been seen, unless a test asks for it.
        CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_SINGLE_TUTORIAL_01, 1);
    }

    ~SingleSceneFixture() override {
        backend.releaseStalled();
        driver.engine().loadScene("Home");
        backend.stop();
        StatlyManager::SetReporter({});
        SingleDrillLink::install(nullptr);
        platform::Services::install(previous);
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
        SingleModel::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        GetMultiPitchComponent::ResetStaticsForTests();
    }

    static std::string dataFolder() {
        const char* dir = std::getenv("SR_DATA_DIR");
        return dir ? dir : SR_SOURCE_DIR "/data";
    }

    std::string logIn() {
        const auto [id, token] = backend.seedMember("open-single", "小红");
        UserInfoBean user;
        user.Id(id);
        user.OpenId(std::string("open-single"));
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setXAccessToken(token);
        return id;
    }

    // The saved level of the piano before the scene starts.
    static void saveLevel(int level) {
        CacheUserParameter::Instance().setModelCurrentLevel("single1", level);
    }

    void boot() { ASSERT_TRUE(driver.boot("Single")); }

    // Boots and starts the level; the first bubble falls 0.3 s later.
    void startLevel() {
        boot();
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        driver.seconds(0.4f);
    }

    SinglePlayController& drill() {
        return *driver.object("Canvas")->getComponent<SinglePlayController>();
    }
    SingleSongController& song() {
        return *driver.object("Canvas")->getComponent<SingleSongController>();
    }
    static SingleModel& model() { return SingleModel::Instance(); }

    std::vector<engine::GameObject*> bubbles() {
        std::vector<engine::GameObject*> out;
        if (auto* area = driver.engine().find(ScoreViewSingle::kParagraph)) {
            for (auto* child : area->transform().children()) {
                if (!child->gameObject().destroyPending()) {
                    out.push_back(&child->gameObject());
                }
            }
        }
        return out;
    }
    std::string firstBubble() {
        const auto all = bubbles();
        return all.empty() ? std::string() : all.front()->name();
    }

    // Presses an on-screen key as a finger would: near the bottom of a white key, where no
    // black key covers it, or in the middle of a black one.
    void pressKey(const std::string& key) {
        engine::GameObject* object = driver.object("Canvas/KBObject/" + key);
        ASSERT_TRUE(object) << key;
        driver.frames(1);
        const engine::Rect r = ui::Canvas::screenRect(*object);
        const bool black = key.find('#') != std::string::npos;
        const engine::Vec2 at{r.x + r.w / 2, black ? r.y + r.h / 2 : r.y + r.h * 0.1f};
        driver.engine().input().pointerDown(at);
        driver.frames(1);
        driver.engine().input().pointerUp(at);
        driver.frames(2);
    }
    // The on-screen key that answers a bubble: the one of its names that is a key
    // ("D$4*C#4*" is answered by "C#", "E#4*F4*" by "F").
    static std::string keyFor(const std::string& bubble) {
        const SingleModel& m = model();
        for (size_t start = 0; start < bubble.size();) {
            const size_t star = bubble.find('*', start);
            std::string name = bubble.substr(start, star - start);
            name.pop_back();
            for (const auto& key : m.whiteKBNames) {
                if (key == name) {
                    return name;
                }
            }
            for (const auto& key : m.blackKBNames) {
                if (key == name) {
                    return name;
                }
            }
            if (star == std::string::npos) {
                break;
            }
            start = star + 1;
        }
        return {};
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupSingle(Clone)") != nullptr; }
    bool confirmOpen() { return driver.engine().find("Canvas/SingleConfirm(Clone)") != nullptr; }

    // Answers every bubble right on the keyboard until `done` or `limit` seconds.
    bool answerUntil(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += 0.1f) {
            if (done()) {
                return true;
            }
            const std::string bubble = firstBubble();
            if (!bubble.empty()) {
                pressKey(keyFor(bubble));
            } else {
                driver.seconds(0.1f);
            }
        }
        return done();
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

    void openStores() {
        database = std::move(store::Database::open(folder.path() / "store.db").database);
        preferences = std::make_unique<store::Preferences>(*database);
        saveData = std::make_unique<store::SaveData>(*database);
        secrets = std::make_unique<store::SecretStore>(
            std::make_unique<store::SecretFileBackend>(folder.path() / "secrets.json"));
    }

    TempFolder folder;
    std::unique_ptr<store::Database> database;
    std::unique_ptr<store::Preferences> preferences;
    std::unique_ptr<store::SaveData> saveData;
    std::unique_ptr<store::SecretStore> secrets;
    net::WebClient web;
    backend::TestBackend backend;
    net::ShippedFiles shipped{dataFolder()};
    device::Screen screen;
    platform::Services previous;
    std::vector<std::pair<std::string, std::string>> events;
    testing_support::SceneDriver driver{{540, 960}};
};

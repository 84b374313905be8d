#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "Song/NoteCollisionSong.h"
#include "Song/SongController.h"
#include "Song/SongModel.h"
#include "Song/SongMoveMeasureController.h"
#include "Song/SongView.h"
#include "app/FoundationLinks.h"
#include "app/scenes/SongScene.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/KestraNetworkManager.h"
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
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/DetectedPitches.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStores.h"

// The Song scene headless on the virtual clock, with stores in a temporary folder, the shipped
// data folder and the test backend as the server. The chosen song is put where the song list
// puts it; a learner answers the notes halted at the judge line by injected detections, at
// once or too late.
class SongSceneFixture : public ::testing::Test {
  protected:
    static constexpr const char* kAddPath = "/mvapi/song/add";
    static constexpr const char* kStaff =
        "Canvas/StaveView/Paragraph1/measureParentMask/measureParent";

    SongSceneFixture() {
        resetSingletons();
        platform::Services table;
        table.engine = &driver.engine();
        table.screen = &screen;
        table.web = &web;
        table.shippedFiles = &shipped;
        stores.install(table);
        driver.engine().addHook(engine::Engine::Hook::BeforeUpdate, [this] { web.pump(); });
        driver.engine().registerScene("Song", app::buildSong);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
        links = std::make_unique<app::FoundationLinks>(analytics, microphone, host);
        EXPECT_TRUE(backend.start());
        KestraNetworkManager::setServerBaseUrl(backend.baseUrl());
    }

    ~SongSceneFixture() override {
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
        CacheDataSong::ResetForTests();
        SongModel::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        GetMultiPitchComponent::ResetStaticsForTests();
    }

    static std::string dataFolder() { return net::ShippedFiles::defaultFolder().string(); }

    std::string logIn() {
        const auto [id, token] = backend.seedMember("open-song", "小明");
        UserInfoBean user;
        user.Id(id);
        user.OpenId(std::string("open-song"));
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setXAccessToken(token);
        return id;
    }

    // Chooses a song as the song list does, in the key given (the Song mode's saved key).
    void choose(const std::string& xml, const std::string& modeAndKey = "01|C|0|0",
                const std::string& name = "小星星") {
        SongDataBean song;
        song.Id(std::string("-1"));
        song.SongName(name);
        song.Author(std::string("法国民歌"));
        song.Mode(std::string("01|C|0|0"));
        song.Content(xml);
        CacheUserParameter::Instance().SetCurrentSongBean(song);
        CacheUserParameter::Instance().SetCurrentModeAndKey(SongModel::kModeName, modeAndKey);
    }
    void chooseShipped(const std::string& file, const std::string& modeAndKey = "01|C|0|0") {
        const auto read = shipped.read(file);
        ASSERT_TRUE(read.ok) << file;
        choose(read.bytes, modeAndKey);
    }

    // Boots the scene and waits until the score is drawn.
    void bootSong() {
        ASSERT_TRUE(driver.boot("Song"));
        driver.seconds(1.2f);
    }
    void start() { ASSERT_TRUE(driver.click("Canvas/PlayButton")); }

    SongController& controller() {
        return *driver.object("Canvas")->getComponent<SongController>();
    }
    SongModel& model() { return SongModel::Instance(); }
    BaseCommonParamsFlow& flow() { return BaseCommonParamsFlow::Instance(); }
    engine::GameObject* staff() { return driver.object(kStaff); }
    float staffX() { return staff()->transform().localPosition().x; }

    std::vector<NoteCollisionSong*> halted() {
        std::vector<NoteCollisionSong*> out;
        if (CommonParams::Instance().isMoveBool) {
            return out;
        }
        for (auto* judge : driver.engine().findObjectsOfType<NoteCollisionSong>(true)) {
            if (judge->isIn && !judge->isCheckPassNoteBool) {
                out.push_back(judge);
            }
        }
        return out;
    }

    static PitchDetectionResult detected(const std::string& joined) {
        std::vector<std::string> names;
        std::stringstream parts(joined);
        for (std::string name; std::getline(parts, name, '|');) {
            names.push_back(name);
        }
        return testing_support::Detected(std::move(names));
    }

    // Plays on until `done` holds or `limit` seconds pass, answering each halted note at once
    // unless `late` says it is to be answered late (after 1 s, beyond the 0.8 s of a right
    // answer). `late` is asked with the number of notes judged so far.
    bool playUntil(const std::function<bool()>& done, float limit,
                   const std::function<bool(int judged)>& late = {}) {
        const float step = 1.f / static_cast<float>(driver.engine().targetFrameRate);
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
                const int judged = flow().studyRightNote + flow().studyErrorNote;
                if (!(late && late(judged)) || haltedFor > 1.0f) {
                    for (auto* judge : waiting) {
                        CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                            detected(judge->octaveStep));
                    }
                    CommonParams::IS_NEW_PITCH = true;
                }
            }
            driver.frames(1);
        }
        return done();
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupSong(Clone)") != nullptr; }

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
    TempFolder deviceFolder;
    device::Analytics analytics{deviceFolder.path()};
    device::MicrophonePermission microphone;
    device::HostActivity host;
    std::unique_ptr<app::FoundationLinks> links;
    testing_support::SceneDriver driver{{960, 540}};
    // Last, so that the services table is put back before the scene goes.
    TestStores stores;
};

#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Chord/ChordController.h"
#include "Chord/CommonParamsChord.h"
#include "Chord/NoteCollisionChord.h"
#include "Chord/SelectOptionController.h"
#include "Pitch/GetMultiPitchComponent.h"
#include "app/FoundationLinks.h"
#include "app/scenes/ChordScene.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataOther.h"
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
#include "platform/engine/GameObject.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/WebClient.h"
#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/LevelUpPopupChordController.h"
#include "score/NoteNameMatcher.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/DetectedPitches.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStores.h"

// The Chord scene headless on the virtual clock, with stores in a temporary folder, the
// shipped data folder and the test backend as the server. A learner answers the chords that
// halt at the judge line, by tapping their names or by the detections the detector would put
// into the queue, right at once or wrong.
class ChordSceneFixture : public ::testing::Test {
  protected:
    static constexpr const char* kChordPath = "/mvapi/chord/add";
    static constexpr const char* kLevelKey = "chordMajor3AndMinor3";
    static constexpr const char* kPopup = "Canvas/LevelUpPopupChord(Clone)";
    static constexpr const char* kMeasureParent =
        "Canvas/ChordView/Paragraph1/measureParentMask/measureParent";

    ChordSceneFixture() {
        resetSingletons();
        platform::Services table;
        table.engine = &driver.engine();
        table.screen = &screen;
        table.web = &web;
        table.shippedFiles = &shipped;
        stores.install(table);
        driver.engine().addHook(engine::Engine::Hook::BeforeUpdate, [this] { web.pump(); });
        driver.engine().registerScene("Chord", app::buildChord);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
        links = std::make_unique<app::FoundationLinks>(analytics, microphone, host);
        EXPECT_TRUE(backend.start());
        KestraNetworkManager::setServerBaseUrl(backend.baseUrl());
    }

    ~ChordSceneFixture() override {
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
        CommonParamsChord::ResetForTests();
        BaseCommonParamsFlow::ResetForTests();
        CacheUserParameter::ResetForTests();
        CacheDataUser::ResetForTests();
        CacheDataOther::ResetForTests();
        CacheDataChord::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        GetMultiPitchComponent::ResetStaticsForTests();
    }

    static std::string dataFolder() { return net::ShippedFiles::defaultFolder().string(); }

    // A member registered at the backend and logged in on the device.
    std::string logIn() {
        const auto [id, token] = backend.seedMember("open-chord", "小红");
        UserInfoBean user;
        user.Id(id);
        user.OpenId(std::string("open-chord"));
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setXAccessToken(token);
        return id;
    }

    // Boots the scene and waits until the staff is drawn.
    void bootChord() {
        ASSERT_TRUE(driver.boot("Chord"));
        driver.seconds(1.2f);
    }

    ChordController& controller() {
        return *driver.object("Canvas")->getComponent<ChordController>();
    }
    SelectOptionController& options() {
        return *driver.object("Canvas/OptionPanel")->getComponent<SelectOptionController>();
    }
    static BaseCommonParamsFlow& flow() { return BaseCommonParamsFlow::Instance(); }
    static bool inExam() { return !flow().isStudyBool; }
    static std::size_t judged() { return flow().successQueue.size(); }

    // The judges of the chords halted at the judge line.
    std::vector<NoteCollisionChord*> halted() {
        std::vector<NoteCollisionChord*> out;
        for (auto* judge : driver.engine().findObjectsOfType<NoteCollisionChord>()) {
            if (judge->isIn && !judge->isCheckPassNoteBool &&
                !CommonParams::Instance().isMoveBool) {
                out.push_back(judge);
            }
        }
        return out;
    }

    // The chord-name button with this text; null when there is none.
    engine::GameObject* button(const std::string& text) {
        for (const auto& weak : options().Buttons()) {
            if (auto b = weak.lock(); b && b->name() == text && b->activeInHierarchy()) {
                return b.get();
            }
        }
        return nullptr;
    }
    // A button of the level's set that does not name `label`.
    engine::GameObject* otherButton(const std::string& label) {
        for (const auto& weak : options().Buttons()) {
            if (auto b = weak.lock(); b && b->name() != label) {
                return b.get();
            }
        }
        return nullptr;
    }
    bool tap(const std::string& text) {
        engine::GameObject* b = button(text);
        return b && driver.click(*b);
    }

    enum class Answer { Taps, Detections };
    static constexpr float kReadingTime = 0.3f;

    // Plays on until `done` holds or `limit` seconds pass, answering each halted chord right
    // after a moment's reading
    // unless `wrong` says it is to be wrong: a wrong name is tapped first, or, heard on the
    // instrument, it is played only after the 2 s a right answer has.
    bool playUntil(const std::function<bool()>& done, float limit, Answer by = Answer::Taps,
                   const std::function<bool()>& wrong = {}) {
        const float step = 1.f / driver.engine().targetFrameRate;
        float haltedFor = 0;
        for (float t = 0; t < limit; t += step) {
            if (done()) {
                return true;
            }
            const auto waiting = halted();
            if (waiting.empty()) {
                haltedFor = 0;
                driver.frames(1);
                continue;
            }
            haltedFor += step;
            // A learner reads the chord before answering.
            if (haltedFor < kReadingTime) {
                driver.frames(1);
                continue;
            }
            const bool miss = wrong && wrong();
            NoteCollisionChord& judge = *waiting.front();
            if (by == Answer::Taps) {
                if (miss) {
                    engine::GameObject* other = otherButton(judge.realSolFaName);
                    if (!other || !driver.click(*other)) {
                        return false;
                    }
                }
                if (!tap(judge.realSolFaName)) {
                    return false;
                }
                t += 6 * step;
                continue;
            }
            if (!miss || haltedFor > 2.3f) {
                CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                    testing_support::Detected(NoteNameMatcher::SplitNames(judge.octaveStep)));
                CommonParams::IS_NEW_PITCH = true;
            }
            driver.frames(1);
        }
        return done();
    }

    bool popupOpen() { return driver.engine().find(kPopup) != nullptr; }
    std::size_t popups() {
        return driver.engine().findObjectsOfType<LevelUpPopupChordController>().size();
    }
    bool examButtonShown() {
        auto* b = driver.object("Canvas/StartExamButton");
        return b && b->transform().localPosition().y > -400;
    }
    float staffX() { return driver.object(kMeasureParent)->transform().localPosition().x; }

    // Starts a run and plays the study phase until the exam has begun.
    void reachExam(Answer by = Answer::Taps) {
        bootChord();
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        ASSERT_TRUE(playUntil([&] { return examButtonShown(); }, 120, by));
        ASSERT_TRUE(driver.click("Canvas/StartExamButton"));
        ASSERT_TRUE(playUntil([] { return inExam(); }, 10, by));
    }

    // Waits for replies of the backend while frames run.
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

/*
 * Opens the program's services over a temporary data folder and checks what they connect: usage
 * events to a file, the server option to the network manager, saved settings to the practice
 * models, and failed writes to a notice on screen. A test changes the options or registers scenes
 * first, then calls open() and looks for the effect in singletons and static accessors. Those
 * outlive a single test, so the fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "Chord/CommonParamsChord.h"
#include "Single/SingleModel.h"
#include "app/AppServices.h"
#include "app/Options.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "foundation/Http/UserHttp.h"
#include "foundation/Manager/SingleModeLink.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/LoadImageManager.h"
#include "foundation/Util/PermissionsState.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/audio/Recorder.h"
#include "platform/device/Analytics.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SaveData.h"
#include "platform/ui/Text.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

namespace {

// The services as the program opens them headless, in a data folder of the test's own.
class AppServicesTest : public ::testing::Test {
  protected:
    // The options are filled in here but nothing is opened, so a test can still change them, for
    // example the server address, before open() reads them.
    void SetUp() override {
        options.headless = true;
        options.dataDir = folder.path().string();
    }
    void TearDown() override {
        // The services close first, before the state they were connected to is reset. The base
        // address and the singletons are static, so a value left in them would reach the next
        // test.
        services.reset();
        KestraNetworkManager::setServerBaseUrl(KestraNetworkManager::DEFAULT_SERVER_BASE_URL);
        LoadImageManager::ResetForTests();
        UserHttp::ResetForTests();
        CacheUserParameter::ResetForTests();
        SingleModel::ResetForTests();
        CommonParamsChord::ResetForTests();
        CommonParams::ResetForTests();
    }
    void open() {
        std::string error;
        services = app::AppServices::open(options, engine, screen, error);
        // A fatal assertion in a helper returns from the helper alone; the error text is what
        // explains why opening failed.
        ASSERT_NE(services, nullptr) << error;
    }
    std::string analyticsFile() const {
        // The file is read afresh on each call, so a test sees what has been written up to that
        // moment. A file that does not exist gives an empty string.
        std::ifstream in(folder.path() / device::Analytics::kFileName);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder folder;
    app::Options options;
    engine::Engine engine;
    device::Screen screen;
    // Declared last and so destroyed first, which keeps the folder, engine and screen alive for as
    // long as the services can use them.
    std::unique_ptr<app::AppServices> services;
};

TEST_F(AppServicesTest, UsageEventsReachTheAnalyticsFileUntilTheServicesClose) {
    open();
    StatlyManager::Event("single_song", "小星星_start");
    // The whole file is parsed as one JSON value, which works while a single event has been
    // logged. With exceptions turned off, bad text gives a discarded value and the assertion can
    // print it.
    const auto line = nlohmann::json::parse(analyticsFile(), nullptr, false);
    ASSERT_FALSE(line.is_discarded()) << analyticsFile();
    EXPECT_EQ(line["category"], "single_song");
    EXPECT_EQ(line["label"], "小星星_start");

    services.reset();
    StatlyManager::Event("single_song", "after");  // no service left to reach
    EXPECT_EQ(analyticsFile().find("after"), std::string::npos);
}

TEST_F(AppServicesTest, TheServerOptionBecomesTheBackendsBaseAddress) {
    options.server = "http://127.0.0.1:8080/api/";
    open();
    EXPECT_EQ(KestraNetworkManager::serverBaseUrl(), "http://127.0.0.1:8080/api/");
}

TEST_F(AppServicesTest, WithoutTheServerOptionTheDefaultBackendStays) {
    open();
    EXPECT_EQ(KestraNetworkManager::serverBaseUrl(), KestraNetworkManager::DEFAULT_SERVER_BASE_URL);
}

TEST_F(AppServicesTest, TheFoundationAsksTheDeviceAndTheStores) {
    open();
    const auto& installed = platform::Services::current();
    EXPECT_EQ(installed.screen, &screen);
    ASSERT_NE(installed.recorder, nullptr);
    // Granted with or without a capture device: a missing one shows as failed recorder starts.
    EXPECT_EQ(PermissionsState::GetMicrophonePermissionState(), PermissionState::Allow);
    EXPECT_EQ(PermissionsState::GetCameraPermissionState(), PermissionState::NotAllow);

    // Saving the Single source switches the drill's model and the detector with it.
    CacheUserParameter::Instance().setSingleAudioSource(2);
    // The hook is checked before the call, so an unset one fails the test here instead of being
    // invoked.
    ASSERT_TRUE(SingleModeLink::current().singleAudioSource);
    EXPECT_EQ(SingleModeLink::current().singleAudioSource(), 2);
    EXPECT_EQ(SingleModel::Instance().SingleAudioSourceStatic(), 2);
    EXPECT_TRUE(CommonParams::Instance().pianoPickBool);
    // Set by hand so that clearPause has something to clear.
    SingleModel::Instance().isPause = true;
    ASSERT_TRUE(SingleModeLink::current().clearPause);
    SingleModeLink::current().clearPause();
    EXPECT_FALSE(SingleModel::Instance().isPause);
    // So does saving the Chord answer input.
    CacheUserParameter::Instance().setChordPitchType(1);
    EXPECT_EQ(CommonParamsChord::Instance().ChordPitchType(), 1);
    // The Single source saved above left this flag true, so type 1 has to turn it off and type 2
    // has to turn it on again.
    EXPECT_FALSE(CommonParams::Instance().pianoPickBool);
    CacheUserParameter::Instance().setChordPitchType(2);
    EXPECT_EQ(CommonParamsChord::Instance().ChordPitchType(), 2);
    EXPECT_TRUE(CommonParams::Instance().pianoPickBool);

    EXPECT_EQ(LoadImageManager::Instance().GetLocalPath(), folder.path() / "pics");
}

TEST_F(AppServicesTest, AFailedWriteIsToldToThePlayerOnceOverEveryScene) {
    // Both scenes have empty builders, so they add no root objects of their own to the count
    // below.
    engine.registerScene("First", [](engine::Engine&) {});
    engine.registerScene("Second", [](engine::Engine&) {});
    engine.loadScene("First");
    open();
    // Another program holding the file locked makes every write fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "sightreader.db").c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once instead of at the first write, so both saves below meet a
    // locked database.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store::SaveData* save = platform::Services::current().saveData;
    EXPECT_FALSE(save->setInt("a", 1));
    // A second failure, so that the count below can tell one notice in total from one notice per
    // failed write.
    EXPECT_FALSE(save->setInt("b", 2));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The scene changes after the failures, so the notice has to be present over a scene other
    // than the one that was loaded when they happened.
    engine.loadScene("Second");
    engine.step();
    int notices = 0;
    // The roots are counted because a lookup by name yields one object and would not reveal a
    // duplicate.
    for (const engine::Transform* root : engine.roots()) {
        notices += root->gameObject().name() == "StoreNoticeCanvas" ? 1 : 0;
    }
    EXPECT_EQ(notices, 1);
    const engine::GameObject* text = engine.find("StoreNoticeCanvas/Notice/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getComponent<ui::Text>()->text, app::StoreNotice::kText);
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/FoundationLinks.h"
#include "platform/device/Analytics.h"
#include "platform/device/HostActivity.h"
#include "platform/device/MicrophonePermission.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/WebClient.h"
#include "platform/services/Services.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TestStores.h"

namespace testing_support {

// The app as a test runs it, headless on the virtual clock: the services table with the stores
// in a temporary folder, the shipped data folder, the web client pumped every frame and the
// test backend as the server, and the app's links to the device. A fixture of a scene derives
// from it, registers its scenes and keeps only what is its own.
class AppSceneFixture : public ::testing::Test {
  protected:
    static constexpr engine::Vec2 kLandscape{960, 540};
    static constexpr engine::Vec2 kPortrait{540, 960};
    // The scene a test ends on: nothing in it, so that the test's scene goes first.
    static constexpr const char* kEmptyScene = "TestEnd";

    explicit AppSceneFixture(engine::Vec2 window = kLandscape);
    ~AppSceneFixture() override;
    // Unloads the test's scene while the fixture's own members still live.
    void TearDown() override;

    engine::Engine& engine() { return driver.engine(); }
    // Resets these singletons now and once more when the test is over, after its scene has
    // gone (the shared state of the app, the stores' caches and the score's tables are reset
    // always).
    void alsoReset(std::initializer_list<void (*)()> resets);
    // Resets the shared state and the fixture's singletons, as at the start of a test.
    void resetSingletons();
    // Adds services the test owns itself (a recorder, a pool, a sign-in provider) to the table.
    void addServices(const std::function<void(platform::Services&)>& add);
    // Runs `work` once a frame before the components, as the web client is pumped.
    void pumpEachFrame(std::function<void()> work);

    // A member registered at the backend and logged in on the device; returns the member's id.
    std::string logIn(const std::string& openId = "open-1", const std::string& nickName = "小明");
    // Runs frames while the backend answers, until `done` holds (false after 5 s).
    bool waitFor(const std::function<bool()>& done);
    // Lets every request made so far be answered and handled.
    void settle();
    // With SR_SCREENSHOT_DIR set, the scene as the window shows it, into NAME.png there.
    void shoot(const std::string& name);

    // Last destroyed: the services table is put back after everything that uses it has gone.
    TestStores stores;
    net::WebClient web;
    backend::TestBackend backend;
    net::ShippedFiles shipped{net::ShippedFiles::defaultFolder()};
    device::Screen screen;
    device::Analytics analytics{stores.folder()};
    device::MicrophonePermission microphone;
    device::HostActivity host;
    SceneDriver driver;
    // The app's own wiring of the device: the microphone permission above all.
    std::unique_ptr<app::FoundationLinks> links;

  private:
    static void resetShared();

    std::vector<void (*)()> resets_;
};

}  // namespace testing_support

#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Stave/StaveModel.h"
#include "app/SceneRegistry.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/device/ShareSdk.h"
#include "platform/services/Log.h"
#include "shell/HomeView.h"
#include "shell/InitApplication.h"
#include "shell/RankingParams.h"
#include "tests/support/AppSceneFixture.h"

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

// The app's scenes in the app's test setting, portrait, with the device's identity in the
// stores' folder, the scripted sign-in provider and the installer stand-in.
class HomeSceneFixture : public testing_support::AppSceneFixture {
  protected:
    static constexpr const char* kVersion = "1.0.0";

    HomeSceneFixture() : AppSceneFixture(kPortrait) {
        alsoReset({&StaveModel::ResetForTests, &InitApplication::ResetForTests,
                   &RankingParams::ResetForTests, &HomeView::ResetForTests});
        std::ofstream(folder / "machine-id") << "0123456789abcdef0123456789abcdef\n";
        addServices([this](platform::Services& table) {
            table.application = &application;
            table.identity = &identity;
            table.shareSdk = &share;
        });
        pumpEachFrame([this] { share.pump(); });
        app::registerScenes(driver.engine());
        platform::Log::clear();
        // No newer version unless a test offers one.
        backend.setVersionResult(nlohmann::json::array());
    }

    // A member registered at the backend; stored on the device as a WeChat login, with a
    // valid token when `withToken`.
    std::string storeLogin(const std::string& openId, bool withToken) {
        const std::string id = logIn(openId);
        CacheDataUser::Instance().setLoginType("1");
        if (!withToken) {
            CacheDataUser::Instance().setXAccessToken("");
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

    const std::filesystem::path& folder = stores.folder();
    device::Application application{kVersion, folder, net::ShippedFiles::defaultFolder()};
    device::DeviceIdentity identity{"com.melvora.sightreader", folder, folder / "machine-id"};
    ScriptedShareSdk share;
};

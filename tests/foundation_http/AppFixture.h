#pragma once

#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataNotice.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/services/Services.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "platform/store/SecretFileBackend.h"
#include "platform/store/SecretStore.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// What one caller heard from the server.
struct Heard {
    bool called = false;
    bool ok = false;
    std::string text;
    int calls = 0;

    actionResult callback() {
        return [this](bool success, const std::string& reply) {
            called = true;
            ok = success;
            text = reply;
            ++calls;
        };
    }
};

// The app's services on a temporary data folder, an engine with two empty scenes, and the
// test backend on a free port as the client's server.
class AppFixture : public ::testing::Test {
  protected:
    AppFixture() {
        openStores();
        previous_ = platform::Services::install(services());
        engine_ = std::make_unique<engine::Engine>();
        engine_->addHook(engine::Engine::Hook::BeforeUpdate, [this] { web_.pump(); });
        engine_->registerScene("First", [](engine::Engine&) {});
        engine_->registerScene("Second", [](engine::Engine&) {});
        engine_->loadScene("First");
        resetSingletons();
        EXPECT_TRUE(backend_.start());
        KestraNetworkManager::setServerBaseUrl(backend_.baseUrl());
    }

    ~AppFixture() override {
        backend_.releaseStalled();
        engine_.reset();
        backend_.stop();
        platform::Services::install(previous_);
        resetSingletons();
        KestraNetworkManager::setServerBaseUrl(KestraNetworkManager::DEFAULT_SERVER_BASE_URL);
    }

    static void resetSingletons() {
        CacheDataUser::ResetForTests();
        CacheUserParameter::ResetForTests();
        CacheDataOther::ResetForTests();
        CacheDataNotice::ResetForTests();
        CacheDataSingle::ResetForTests();
        CacheDataStave::ResetForTests();
        CacheDataSong::ResetForTests();
        CacheDataChord::ResetForTests();
        CacheDataRhythm::ResetForTests();
        CacheDataCourse::ResetForTests();
    }

    // Runs frames until `done` holds or 5 s have passed; false on the time-out.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            web_.waitForActivity(std::chrono::milliseconds(5));
            engine_->step();
        }
        return true;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_->step();
        }
    }

    // Waits until the backend has received `count` requests in all.
    bool receivedAtLeast(std::size_t count) {
        return runUntil([&] { return backend_.received().size() >= count; });
    }

    bool stalledAtLeast(std::size_t count) {
        return runUntil([&] { return backend_.stalledCount() >= count; });
    }

    // A member registered at the backend and logged in on the device.
    std::string logIn(const std::string& openId = "open-1") {
        const auto [id, token] = backend_.seedMember(openId, "小明");
        UserInfoBean user;
        user.Id(id);
        user.OpenId(openId);
        user.NickName("小明");
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setXAccessToken(token);
        return id;
    }

    // Closes and reopens the stores on the same files, as a new run of the app would.
    void reopenStores() {
        platform::Services::install(previous_);
        secrets_.reset();
        saveData_.reset();
        preferences_.reset();
        database_.reset();
        openStores();
        platform::Services::install(services());
    }

    std::filesystem::path databaseFile() const { return folder_.path() / "store.db"; }

    TempFolder folder_;
    std::unique_ptr<store::Database> database_;
    std::unique_ptr<store::Preferences> preferences_;
    std::unique_ptr<store::SaveData> saveData_;
    std::unique_ptr<store::SecretStore> secrets_;
    net::WebClient web_;
    backend::TestBackend backend_;
    platform::Services previous_;
    std::unique_ptr<engine::Engine> engine_;

  private:
    void openStores() {
        database_ = std::move(store::Database::open(databaseFile()).database);
        preferences_ = std::make_unique<store::Preferences>(*database_);
        saveData_ = std::make_unique<store::SaveData>(*database_);
        secrets_ = std::make_unique<store::SecretStore>(
            std::make_unique<store::SecretFileBackend>(folder_.path() / "secrets.json"));
    }

    platform::Services services() {
        platform::Services table;
        table.engine = engine_.get();
        table.web = &web_;
        table.preferences = preferences_.get();
        table.saveData = saveData_.get();
        table.secrets = secrets_.get();
        return table;
    }
};

#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/services/Services.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "platform/store/SecretFileBackend.h"
#include "platform/store/SecretStore.h"
#include "tests/support/TempFolder.h"

// The device's stores for one test: preferences and save data in a fresh database file and the
// protected store in an owner-only file, both in a temporary folder, installed into the services
// table (the rest of the table as the test gives it) and the previous table put back afterwards.
class TestStores {
  public:
    explicit TestStores(platform::Services table = platform::Services::current()) {
        open();
        previous_ = platform::Services::install(withStores(std::move(table)));
    }
    ~TestStores() { platform::Services::install(std::move(previous_)); }
    TestStores(const TestStores&) = delete;
    TestStores& operator=(const TestStores&) = delete;

    // Installs `table` with the stores in it (for services made after the stores, such as an
    // engine or a web client).
    void install(platform::Services table) {
        platform::Services::install(withStores(std::move(table)));
    }
    // Closes and reopens the stores on the same files, as a new run of the app would.
    void reopen() {
        platform::Services table = platform::Services::current();
        platform::Services::install(previous_);
        secrets_.reset();
        saveData_.reset();
        preferences_.reset();
        database_.reset();
        open();
        install(std::move(table));
    }

    store::Database& database() { return *database_; }
    store::Preferences& prefs() { return *preferences_; }
    store::SaveData& saveData() { return *saveData_; }
    store::SecretStore& secrets() { return *secrets_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path databaseFile() const { return folder_.path() / "store.db"; }

  private:
    void open() {
        database_ = std::move(store::Database::open(databaseFile()).database);
        preferences_ = std::make_unique<store::Preferences>(*database_);
        saveData_ = std::make_unique<store::SaveData>(*database_);
        secrets_ = std::make_unique<store::SecretStore>(
            std::make_unique<store::SecretFileBackend>(folder_.path() / "secrets.json"));
    }
    platform::Services withStores(platform::Services table) {
        table.preferences = preferences_.get();
        table.saveData = saveData_.get();
        table.secrets = secrets_.get();
        return table;
    }

    TempFolder folder_;
    std::unique_ptr<store::Database> database_;
    std::unique_ptr<store::Preferences> preferences_;
    std::unique_ptr<store::SaveData> saveData_;
    std::unique_ptr<store::SecretStore> secrets_;
    platform::Services previous_;
};

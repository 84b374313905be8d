#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/services/Services.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"

// The device's stores for a fuzz target: preferences and save data in a database file of a
// temporary folder (written without waiting for the disk), installed into the services table
// with whatever else the table holds.
struct FuzzStores {
    std::filesystem::path folder;
    std::unique_ptr<store::Database> database;
    std::unique_ptr<store::Preferences> preferences;
    std::unique_ptr<store::SaveData> saveData;

    explicit FuzzStores(platform::Services table = {}) {
        char name[] = "/tmp/sr-fuzz-store-XXXXXX";
        folder = ::mkdtemp(name);
        auto opened = store::Database::open(folder / "store.db");
        if (!opened) {
            std::abort();
        }
        database = std::move(*opened);
        database->execute("PRAGMA synchronous = OFF");
        database->execute("PRAGMA journal_mode = MEMORY");
        preferences = std::make_unique<store::Preferences>(*database);
        saveData = std::make_unique<store::SaveData>(*database);
        table.preferences = preferences.get();
        table.saveData = saveData.get();
        platform::Services::install(table);
    }
    ~FuzzStores() { std::filesystem::remove_all(folder); }
    FuzzStores(const FuzzStores&) = delete;
    FuzzStores& operator=(const FuzzStores&) = delete;
};

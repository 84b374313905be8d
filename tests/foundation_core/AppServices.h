#pragma once

#include <memory>

#include "foundation/Manager/BackgroundMusic.h"
#include "platform/audio/Mixer.h"
#include "platform/services/Services.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "tests/support/TempFolder.h"

// Preferences in a fresh database and a mixer without output, installed as the services for
// one test; the kept music player goes with them.
class AppServices {
  public:
    AppServices() {
        database_ = store::Database::open(folder_.path() / "prefs.db").database;
        preferences_ = std::make_unique<store::Preferences>(*database_);
        platform::Services services;
        services.mixer = mixer_;
        services.preferences = preferences_.get();
        previous_ = platform::Services::install(std::move(services));
        BackgroundMusic::ResetForTests();
    }
    ~AppServices() {
        BackgroundMusic::ResetForTests();
        platform::Services::install(std::move(previous_));
    }
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    store::Preferences& prefs() { return *preferences_; }
    audio::Mixer& mixer() { return *mixer_; }

  private:
    TempFolder folder_;
    std::unique_ptr<store::Database> database_;
    std::unique_ptr<store::Preferences> preferences_;
    std::shared_ptr<audio::Mixer> mixer_ = std::make_shared<audio::Mixer>();
    platform::Services previous_;
};

#pragma once

#include <memory>

#include "foundation/Manager/BackgroundMusic.h"
#include "platform/audio/Mixer.h"
#include "tests/support/TestStores.h"

// Fresh stores and a mixer without output, installed as the services for one test; the kept
// music player goes with them.
class AppServices {
  public:
    AppServices() : stores_(withMixer(mixer_)) { BackgroundMusic::ResetForTests(); }
    ~AppServices() { BackgroundMusic::ResetForTests(); }
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    store::Preferences& prefs() { return stores_.prefs(); }
    audio::Mixer& mixer() { return *mixer_; }

  private:
    static platform::Services withMixer(std::shared_ptr<audio::Mixer> mixer) {
        platform::Services services;
        services.mixer = std::move(mixer);
        return services;
    }

    std::shared_ptr<audio::Mixer> mixer_ = std::make_shared<audio::Mixer>();
    TestStores stores_;
};

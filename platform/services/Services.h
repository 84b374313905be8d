#pragma once

#include <memory>
#include <string>

#include "platform/Result.h"

namespace engine {
class Engine;
}
namespace audio {
class Mixer;
class ClipLibrary;
class Recorder;
class SoundPool;
}  // namespace audio
namespace net {
class WebClient;
class ShippedFiles;
}  // namespace net
namespace store {
class Preferences;
class SaveData;
class SecretStore;
}  // namespace store
namespace jobs {
class ThreadPool;
}
namespace nn {
class InferenceRuntime;
}
namespace device {
class Application;
class Screen;
class Analytics;
class DeviceIdentity;
class ShareSdk;
class UrlOpener;
}  // namespace device

namespace platform {

// The phone's services as the running program wired them. The program (or a test) owns
// every service and installs this table before the first scene loads; app code that is no
// component reaches the services through current(). Absent services are null.
struct Services {
    engine::Engine* engine = nullptr;
    device::Application* application = nullptr;
    device::Screen* screen = nullptr;
    device::DeviceIdentity* identity = nullptr;
    std::shared_ptr<audio::Mixer> mixer;
    audio::ClipLibrary* clips = nullptr;
    audio::Recorder* recorder = nullptr;
    audio::SoundPool* soundPool = nullptr;
    net::WebClient* web = nullptr;
    net::ShippedFiles* shippedFiles = nullptr;
    store::Preferences* preferences = nullptr;
    store::SaveData* saveData = nullptr;
    store::SecretStore* secrets = nullptr;
    jobs::ThreadPool* jobs = nullptr;
    const nn::InferenceRuntime* inference = nullptr;
    device::Analytics* analytics = nullptr;
    device::ShareSdk* shareSdk = nullptr;
    device::UrlOpener* urlOpener = nullptr;

    static Services& current();
    // Replaces the table; returns the previous one (tests put it back).
    static Services install(Services services);
};

// A shipped file named as the app names it ("/staveDemo.xml"), read through the current
// table; fails without a data folder too.
Result<std::string> readShippedFile(const std::string& dataPath);

}  // namespace platform

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/FoundationLinks.h"
#include "app/StoreNotice.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Recorder.h"
#include "platform/audio/SoundPool.h"
#include "platform/device/Analytics.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/device/HostActivity.h"
#include "platform/device/MicrophonePermission.h"
#include "platform/device/ShareSdk.h"
#include "platform/device/UrlOpener.h"
#include "platform/jobs/ThreadPool.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/WebClient.h"
#include "platform/nn/InferenceRuntime.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "platform/store/SecretStore.h"

namespace engine {
class Engine;
}
namespace audio {
class FollowRecorder;
}
namespace device {
class Screen;
}

namespace app {

struct Options;

// The services of one run of the program, made as the options ask, installed as
// platform::Services for as long as this object lives.
class AppServices {
  public:
    // Null, with the reason in `error`, when a service the options name cannot be had.
    static std::unique_ptr<AppServices> open(const Options& options, engine::Engine& engine,
                                             device::Screen& screen, std::string& error);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    audio::AudioOutput& audioOutput() { return *output_; }
    // The recorder of `--mic follow`, to be told what to play; null for any other.
    audio::FollowRecorder* followRecorder() { return follow_; }

  private:
    AppServices() = default;
    bool openAudio(const Options& options, engine::Engine& engine, std::string& error);
    bool openStores(const Options& options, std::string& error);
    void openDevice(engine::Engine& engine);
    void configureFoundation(const Options& options);
    void install(engine::Engine& engine, device::Screen& screen);

    std::shared_ptr<audio::Mixer> mixer_;
    std::unique_ptr<audio::AudioOutput> output_;
    std::unique_ptr<audio::ClipLibrary> clips_;
    std::unique_ptr<audio::SoundPool> soundPool_;
    std::unique_ptr<audio::Recorder> recorder_;
    audio::FollowRecorder* follow_ = nullptr;
    StoreNotice storeNotice_;  // outlives the database, whose failed writes it hears of
    std::unique_ptr<store::Database> database_;
    std::unique_ptr<store::Preferences> preferences_;
    std::unique_ptr<store::SaveData> saveData_;
    std::unique_ptr<store::SecretStore> secrets_;
    std::unique_ptr<net::WebClient> web_;
    std::unique_ptr<net::ShippedFiles> shippedFiles_;
    std::unique_ptr<jobs::ThreadPool> jobs_;
    std::unique_ptr<nn::InferenceRuntime> inference_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<device::Application> application_;
    std::unique_ptr<device::DeviceIdentity> identity_;
    std::unique_ptr<device::Analytics> analytics_;
    std::unique_ptr<device::MicrophonePermission> microphone_;
    std::unique_ptr<device::HostActivity> host_;
    std::unique_ptr<device::ShareSdk> shareSdk_;
    std::unique_ptr<device::UrlOpener> urlOpener_;
    // Last, so that it goes first: the foundation stops reaching the services before they go.
    std::unique_ptr<FoundationLinks> links_;
};

}  // namespace app

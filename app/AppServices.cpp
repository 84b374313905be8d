/*
 * Builds one run's services in stages and publishes pointers to them in one table. Audio and the
 * stores come first because either can stop the start; the web client, shipped files, thread pool
 * and inference runtime follow. The device services come after the stores, whose data folder they
 * keep their files in. The foundation's settings and the platform table are filled at the end,
 * when the objects they refer to exist. The engine and the screen stay the caller's, and this
 * object only borrows them.
 */
#include "app/AppServices.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/Options.h"
#include "app/SoundCatalog.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "foundation/Http/UserHttp.h"
#include "foundation/Util/LoadImageManager.h"
#include "platform/audio/MicOption.h"
#include "platform/audio/SdlCaptureRecorder.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/Engine.h"
#include "platform/net/ShippedFiles.h"
#include "platform/nn/TfLiteRuntime.h"
#include "platform/services/Services.h"
#include "platform/store/DataFolder.h"

namespace app {

namespace {

constexpr const char* kProgram = "sightreader";
// The app's id, which keys the device's identifier (each app sees its own).
constexpr const char* kAppId = "com.melvora.sightreader";
constexpr int kRecorderRate = 16000;
constexpr int kSoundPoolStreams = 8;

// Rendered sounds are kept between runs in the user's cache folder.
std::filesystem::path soundCacheFolder() {
    // An unset, empty or relative value falls through to the next choice, since a relative one
    // would tie the cache to the directory the program was started in. XDG_CACHE_HOME=/var/c gives
    // /var/c/sightreader.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / kProgram;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".cache" / kProgram;
    // Never a shared folder such as /tmp, where another user could place the files.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return std::filesystem::path(entry->pw_dir) / ".cache" / kProgram;
    // The overload with an error code does not throw. If the working directory cannot be read it
    // returns an empty path, and the result is the relative .cache/sightreader.
    std::error_code ec;
    return std::filesystem::current_path(ec) / ".cache" / kProgram;
}

}  // namespace

std::unique_ptr<AppServices> AppServices::open(const Options& options, engine::Engine& engine,
                                               device::Screen& screen, std::string& error) {
    // The constructor is private, so make_unique cannot reach it. When a later step fails, leaving
    // this function destroys the half-built object, and its destructor clears the platform table
    // too.
    std::unique_ptr<AppServices> s(new AppServices());
    // The stores are not tried once audio has failed, so the error keeps the reason of the first
    // failure.
    if (!s->openAudio(options, engine, error) || !s->openStores(options, error))
        return nullptr;
    s->web_ = std::make_unique<net::WebClient>();
    s->shippedFiles_ = std::make_unique<net::ShippedFiles>(net::ShippedFiles::defaultFolder());
    s->jobs_ = std::make_unique<jobs::ThreadPool>();
    s->inference_ = std::make_unique<nn::TfLiteRuntime>();
    // The hook holds a bare pointer, so the engine must not run another update once this object is
    // gone.
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [web = s->web_.get()] { web->pump(); });
    s->openDevice(engine);
    s->configureFoundation(options);
    s->install(engine, screen);
    return s;
}

AppServices::~AppServices() {
    // The body runs before the members are destroyed, so the table stops handing out their
    // pointers while they are still valid.
    platform::Services::install({});
}

// Fails only when a microphone option is given and yields no recorder; trouble with the output is
// no more than a message.
bool AppServices::openAudio(const Options& options, engine::Engine& engine, std::string& error) {
    mixer_ = std::make_shared<audio::Mixer>();
    auto output = audio::openAudioOutput(mixer_, !options.headless);
    if (!options.headless && !output.message.empty())
        std::fprintf(stderr, "%s: %s\n", kProgram, output.message.c_str());
    output_ = std::move(output.output);
    clips_ = std::make_unique<audio::ClipLibrary>(soundRecipe, soundCacheFolder());
    soundPool_ = std::make_unique<audio::SoundPool>(mixer_, kSoundPoolStreams);
    // Without a microphone option the SDL capture recorder is used and follow_ stays null.
    if (!options.mic) {
        recorder_ = std::make_unique<audio::SdlCaptureRecorder>();
        return true;
    }
    // What the recorder plays keeps pace with the engine: its virtual clock headless, real
    // time in the window.
    audio::RecorderClock clock =
        options.headless ? audio::RecorderClock([&engine] { return engine.time().unscaledTime; })
                         : audio::realTimeClock();
    // The headless clock refers to the engine, so the engine has to outlive the recorder that
    // takes it.
    auto opened = audio::openMicRecorder(*options.mic, std::move(clock), kRecorderRate);
    recorder_ = std::move(opened.recorder);
    follow_ = opened.follow;
    // Copied whatever the outcome, so the return value, not this text, tells success from failure.
    error = opened.error;
    return recorder_ != nullptr;
}

// Goes from the folder to the database in it, then to the preferences and save data, which both
// work on that one database. A failure returns at once and leaves the later members null.
bool AppServices::openStores(const Options& options, std::string& error) {
    dataFolder_ = store::DataFolder::resolve(options.dataDir, kProgram);
    if (!store::DataFolder::ensure(dataFolder_, error))
        return false;
    Result<std::unique_ptr<store::Database>> database =
        store::Database::open(dataFolder_ / "sightreader.db");
    if (!database) {
        error = database.error();
        return false;
    }
    database_ = std::move(*database);
    if (!database_->notice().empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram, database_->notice().c_str());
    }
    // Registered before the preferences and save data are made, so a failed write of theirs has a
    // listener from the start.
    database_->onWriteFailure(
        [notice = &storeNotice_](const std::string& reason) { notice->writeFailed(reason); });
    preferences_ = std::make_unique<store::Preferences>(*database_);
    saveData_ = std::make_unique<store::SaveData>(*database_);
    secrets_ = store::SecretStore::open(dataFolder_, kProgram).store;
    return true;
}

void AppServices::openDevice(engine::Engine& engine) {
    application_ = std::make_unique<device::Application>(SR_APP_VERSION, dataFolder_,
                                                         net::ShippedFiles::defaultFolder());
    identity_ = std::make_unique<device::DeviceIdentity>(kAppId, dataFolder_);
    analytics_ = std::make_unique<device::Analytics>(dataFolder_);
    microphone_ = std::make_unique<device::MicrophonePermission>();
    host_ = std::make_unique<device::HostActivity>();
    shareSdk_ = std::make_unique<device::ShareSdk>();
    urlOpener_ = std::make_unique<device::UrlOpener>();
    // Bound by the same lifetime rule as the web client's hook.
    engine.addHook(engine::Engine::Hook::BeforeUpdate,
                   [share = shareSdk_.get()] { share->pump(); });
    // Comes after the three services it takes by reference.
    links_ = std::make_unique<FoundationLinks>(*analytics_, *microphone_, *host_);
}

void AppServices::configureFoundation(const Options& options) {
    // An empty option leaves the foundation's own base URL in place.
    if (!options.server.empty())
        KestraNetworkManager::setServerBaseUrl(options.server);
    UserHttp::Instance().SetClientInfo(SR_APP_VERSION, device::SystemInfo::operatingSystem(),
                                       device::SystemInfo::deviceModel());
    // The folder is the one openStores resolved, so this must not run before it.
    LoadImageManager::Instance().SetPersistentDataPath(dataFolder_);
}

// Everything but the mixer is entered as a bare pointer, so the table is good only while this
// object lives; the mixer is shared.
void AppServices::install(engine::Engine& engine, device::Screen& screen) {
    platform::Services services;
    services.engine = &engine;
    services.application = application_.get();
    services.screen = &screen;
    services.identity = identity_.get();
    services.mixer = mixer_;
    services.clips = clips_.get();
    services.recorder = recorder_.get();
    services.soundPool = soundPool_.get();
    services.web = web_.get();
    services.shippedFiles = shippedFiles_.get();
    services.preferences = preferences_.get();
    services.saveData = saveData_.get();
    services.secrets = secrets_.get();
    services.jobs = jobs_.get();
    services.inference = inference_.get();
    services.analytics = analytics_.get();
    services.shareSdk = shareSdk_.get();
    services.urlOpener = urlOpener_.get();
    platform::Services::install(std::move(services));
}

}  // namespace app

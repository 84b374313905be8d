#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/SceneRegistry.h"
#include "app/Theme.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MicOption.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SdlCaptureRecorder.h"
#include "platform/audio/SoundPool.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/jobs/ThreadPool.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/WebClient.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/services/Screen.h"
#include "platform/services/Services.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "platform/store/SecretStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowLoop.h"

namespace {

constexpr const char* kProgram = "sightreader";
constexpr int kRecorderRate = 16000;
constexpr int kSoundPoolStreams = 8;

// Rendered sounds are kept between runs in the user's cache folder.
std::filesystem::path soundCacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / kProgram;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".cache" / kProgram;
    return std::filesystem::temp_directory_path() / kProgram;
}

// The files shipped with the program: the folder SR_DATA_DIR names, else the source tree's.
std::filesystem::path shippedDataFolder() {
    if (const char* dir = std::getenv("SR_DATA_DIR"); dir != nullptr && dir[0] != '\0')
        return dir;
    return std::filesystem::path(SR_SOURCE_DIR) / "data";
}

render::Color backgroundColor() {
    const engine::Color c = app::kTheme.palette.background;
    const auto v = [](float f) { return static_cast<std::uint8_t>(f * 255.f + 0.5f); };
    return {v(c.r), v(c.g), v(c.b), 255};
}

engine::Vec2 headlessScreen(const platform::Screen& screen) {
    return {static_cast<float>(platform::Screen::widthFor(screen.orientation())),
            static_cast<float>(platform::Screen::heightFor(screen.orientation()))};
}

// Frames on the virtual clock at the engine's frame rate, the screen the size the window
// would have, until the frames or seconds asked for have run.
void runHeadless(engine::Engine& engine, const platform::Screen& screen, audio::AudioOutput& output,
                 const app::Options& options) {
    const float dt = 1.f / engine.targetFrameRate;
    const double until = engine.time().unscaledTime + options.seconds.value_or(1.f);
    for (int frame = 0; !engine.quitRequested(); ++frame) {
        if (options.frames ? frame >= *options.frames : engine.time().unscaledTime >= until)
            break;
        engine.setScreenSize(headlessScreen(screen));
        engine.runFrame(dt);
        output.advance(dt);
    }
}

bool writeScreenshot(engine::Engine& engine, const platform::Screen& screen,
                     canvas::CanvasRenderer& renderer, const std::string& path) {
    const engine::Vec2 size = headlessScreen(screen);
    engine.setScreenSize(size);
    render::Frame frame(static_cast<int>(size.x), static_cast<int>(size.y));
    renderer.draw(engine, frame, backgroundColor());
    std::string error;
    if (!render::writePngFile(render::Texture::fromFrame(frame), path, &error)) {
        std::fprintf(stderr, "%s: cannot write the screenshot: %s\n", kProgram, error.c_str());
        return false;
    }
    return true;
}

std::unique_ptr<audio::Recorder> openRecorder(const app::Options& options, engine::Engine& engine) {
    if (!options.mic)
        return std::make_unique<audio::SdlCaptureRecorder>();
    audio::RecorderClock clock =
        options.headless ? audio::RecorderClock([&engine] { return engine.time().unscaledTime; })
                         : audio::realTimeClock();
    auto opened = audio::openMicRecorder(*options.mic, std::move(clock), kRecorderRate);
    if (!opened.recorder)
        std::fprintf(stderr, "%s: %s\n", kProgram, opened.error.c_str());
    return std::move(opened.recorder);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::Options::parse(args, error);

    engine::Engine engine;
    ui::EventSystem events(engine);
    app::registerScenes(engine);
    const auto scenes = engine.sceneNames();
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", kProgram, error.c_str(),
                     app::Options::usage(scenes).c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Options::usage(scenes).c_str());
        return 0;
    }
    const std::string scene =
        options->scene.empty() && !scenes.empty() ? scenes.front() : options->scene;
    if (scene.empty()) {
        std::fprintf(stderr, "%s: no scenes are registered\n", kProgram);
        return 1;
    }
    if (!engine.hasScene(scene)) {
        std::fprintf(stderr, "%s: there is no scene \"%s\"\n%s", kProgram, scene.c_str(),
                     app::Options::usage(scenes).c_str());
        return 2;
    }

    auto renderer = canvas::CanvasRenderer::open();
    if (!renderer.renderer) {
        std::fprintf(stderr, "%s: %s\n", kProgram, renderer.error.c_str());
        return 1;
    }
    platform::Screen screen;
    std::unique_ptr<window::SdlWindow> window;
    if (!options->headless) {
        auto opened = window::SdlWindow::open(kProgram, screen.orientation());
        if (!opened.window) {
            std::fprintf(stderr,
                         "%s: %s\nWithout a display, run it headless, for example:\n"
                         "  %s --headless --scene %s --seconds 2 --screenshot out.png\n",
                         kProgram, opened.error.c_str(), kProgram, scene.c_str());
            return 1;
        }
        window = std::move(opened.window);
    }

    auto mixer = std::make_shared<audio::Mixer>();
    auto output = audio::openAudioOutput(mixer, !options->headless);
    if (!options->headless && !output.message.empty())
        std::fprintf(stderr, "%s: %s\n", kProgram, output.message.c_str());
    audio::ClipLibrary clips(soundCacheFolder());
    audio::SoundPool soundPool(mixer, kSoundPoolStreams);
    auto recorder = openRecorder(*options, engine);
    if (!recorder)
        return 1;

    const auto dataFolder = store::DataFolder::resolve(options->dataDir, kProgram);
    if (!store::DataFolder::ensure(dataFolder, error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 1;
    }
    auto database = store::Database::open(dataFolder / "sightreader.db");
    if (!database.message.empty())
        std::fprintf(stderr, "%s: %s\n", kProgram, database.message.c_str());
    store::Preferences preferences(*database.database);
    store::SaveData saveData(*database.database);
    auto secrets = store::SecretStore::open(dataFolder, kProgram);

    net::WebClient web;
    net::ShippedFiles shippedFiles(shippedDataFolder());
    jobs::ThreadPool jobs;
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [&web] { web.pump(); });

    platform::Services services;
    services.engine = &engine;
    services.screen = &screen;
    services.mixer = mixer;
    services.clips = &clips;
    services.recorder = recorder.get();
    services.soundPool = &soundPool;
    services.web = &web;
    services.shippedFiles = &shippedFiles;
    services.preferences = &preferences;
    services.saveData = &saveData;
    services.secrets = secrets.store.get();
    services.jobs = &jobs;
    platform::Services::install(std::move(services));

    int status = 0;
    engine.setScreenSize(headlessScreen(screen));
    engine.loadScene(scene);
    if (window) {
        window::WindowLoop loop(engine, *window, *renderer.renderer, screen);
        loop.background = backgroundColor();
        loop.afterFrame = [&output](double seconds) { output.output->advance(seconds); };
        loop.run();
    } else {
        runHeadless(engine, screen, *output.output, *options);
        if (!options->screenshot.empty() &&
            !writeScreenshot(engine, screen, *renderer.renderer, options->screenshot))
            status = 1;
        engine.quit();
    }
    platform::Services::install({});
    return status;
}

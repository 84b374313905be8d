#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppServices.h"
#include "app/Options.h"
#include "app/RunObservers.h"
#include "app/RunScript.h"
#include "app/SceneRegistry.h"
#include "app/Theme.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowLoop.h"

namespace {

constexpr const char* kProgram = "sightreader";

render::Color backgroundColor() {
    const engine::Color c = app::kTheme.palette.background;
    const auto v = [](float f) { return static_cast<std::uint8_t>(f * 255.f + 0.5f); };
    return {v(c.r), v(c.g), v(c.b), 255};
}

// Headless, the screen takes the size the window would have at the screen's orientation.
engine::Vec2 fitScreen(engine::Engine& engine, device::Screen& screen) {
    const int width = device::Screen::windowWidthFor(screen.orientation());
    const int height = device::Screen::windowHeightFor(screen.orientation());
    screen.setSize(width, height);
    const engine::Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    engine.setScreenSize(size);
    return size;
}

// Frames on the virtual clock at the engine's frame rate, the screen the size the window
// would have, until the frames or seconds asked for have run. With a recorder standing in for
// the microphone the clock keeps to real time: the detector works on its worker in real time
// and would otherwise hear a second of sound in a few milliseconds.
void runHeadless(engine::Engine& engine, device::Screen& screen, audio::AudioOutput& output,
                 const app::Options& options) {
    const float dt = 1.f / engine.targetFrameRate;
    const double until = engine.time().unscaledTime + options.seconds.value_or(1.f);
    const auto started = std::chrono::steady_clock::now();
    const double startedAt = engine.time().unscaledTime;
    for (int frame = 0; !engine.quitRequested(); ++frame) {
        if (options.frames ? frame >= *options.frames : engine.time().unscaledTime >= until)
            break;
        if (options.mic) {
            std::this_thread::sleep_until(
                started +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(engine.time().unscaledTime - startedAt)));
        }
        fitScreen(engine, screen);
        engine.runFrame(dt);
        output.advance(dt);
    }
}

bool writeScreenshot(engine::Engine& engine, device::Screen& screen,
                     canvas::CanvasRenderer& renderer, const std::string& path) {
    // A scene loaded by the last frame may have turned the screen since its canvases fitted.
    const engine::Vec2 size = fitScreen(engine, screen);
    for (auto* canvas : engine.findObjectsOfType<ui::Canvas>())
        canvas->fitToScreen();
    render::Frame frame(static_cast<int>(size.x), static_cast<int>(size.y));
    renderer.draw(engine, frame, backgroundColor());
    std::string error;
    if (!render::writePngFile(render::Texture::fromFrame(frame), path, &error)) {
        std::fprintf(stderr, "%s: cannot write the screenshot: %s\n", kProgram, error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::Options::parse(args, error);

    // The services outlive the engine: scene objects still use them while they are destroyed
    // (the detection worker, for one, runs on the services' thread pool until its component
    // stops it), and the engine's frame hooks reach into them until the last frame.
    device::Screen screen;
    std::unique_ptr<app::AppServices> services;
    std::unique_ptr<app::ScriptPlayer> script;
    std::unique_ptr<app::FollowLearner> learner;
    std::unique_ptr<app::RunLog> runLog;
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

    app::RunScriptResult steps;
    if (!options->script.empty()) {
        steps = app::readRunScript(options->script);
        if (!steps.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", kProgram, steps.error.c_str());
            return 2;
        }
    }

    auto renderer = canvas::CanvasRenderer::open();
    if (!renderer) {
        std::fprintf(stderr, "%s: %s\n", kProgram, renderer.error().c_str());
        return 1;
    }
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
    services = app::AppServices::open(*options, engine, screen, error);
    if (!services) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 1;
    }

    if (!options->script.empty()) {
        script = app::ScriptPlayer::attach(engine, std::move(steps.steps));
    }
    if (auto* follow = services->followRecorder()) {
        learner = app::FollowLearner::attach(engine, *follow);
    }
    if (options->logRun) {
        runLog = app::RunLog::attach(engine, stdout);
    }

    int status = 0;
    fitScreen(engine, screen);
    engine.loadScene(scene);
    if (window) {
        window::WindowLoop loop(engine, *window, **renderer, screen);
        loop.background = backgroundColor();
        loop.afterFrame = [&services](double seconds) { services->audioOutput().advance(seconds); };
        loop.frameLimit = options->frames;
        loop.secondsLimit = options->seconds;
        loop.run();
    } else {
        runHeadless(engine, screen, services->audioOutput(), *options);
        if (!options->screenshot.empty() &&
            !writeScreenshot(engine, screen, **renderer, options->screenshot))
            status = 1;
    }
    engine.quit();
    return status;
}

// The share of one core the program takes in a real window, over 10 s of the Stave scene at
// rest (before the start, nothing moving) and 10 s with its staff scrolling (a run in which
// every note passes at the judge line). Needs a display: run it through scripts/window-cpu,
// which starts one under Xvfb.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Stave/StaveController.h"
#include "app/AppServices.h"
#include "app/Options.h"
#include "app/scenes/StaveScene.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowLoop.h"
#include "score/TestStaveControllerScript.h"

namespace {

constexpr double kMeasuredSeconds = 10;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the loop for `seconds` of its clock and gives the share of one core it took.
double measure(window::WindowLoop& loop, double seconds) {
    const double cpu = cpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    loop.secondsLimit = seconds;
    loop.run();
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    return (cpuSeconds() - cpu) / elapsed * 100;
}

}  // namespace

int main() {
    // scripts/bench runs every benchmark without a desktop: there is nothing to measure then.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver != nullptr && std::string(driver) == "dummy") {
        std::printf("window-cpu: needs a display; run scripts/window-cpu\n");
        return 0;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("window-cpu-" + std::to_string(getpid()));
    std::string error;
    auto options = app::Options::parse({"--data-dir", data.string()}, error);
    if (!options) {
        std::fprintf(stderr, "window-cpu: %s\n", error.c_str());
        return 1;
    }
    device::Screen screen;
    std::unique_ptr<app::AppServices> services;
    engine::Engine engine;
    ui::EventSystem events(engine);
    engine.registerScene("Stave", app::buildStave);
    auto renderer = canvas::CanvasRenderer::open();
    auto window = window::SdlWindow::open("window-cpu", screen.orientation());
    if (!renderer || !window.window) {
        std::fprintf(stderr, "window-cpu: %s%s\n", renderer.error().c_str(), window.error.c_str());
        return 1;
    }
    services = app::AppServices::open(*options, engine, screen, error);
    if (!services) {
        std::fprintf(stderr, "window-cpu: %s\n", error.c_str());
        return 1;
    }
    engine.loadScene("Stave");
    window::WindowLoop loop(engine, *window.window, **renderer, screen);
    loop.afterFrame = [&services](double seconds) { services->audioOutput().advance(seconds); };

    measure(loop, 3);  // the staff is drawn after 1 s
    const double rest = measure(loop, kMeasuredSeconds);
    const int restDrawn = loop.drawnFrames();

    engine::GameObject* canvas = engine.find("Canvas");
    canvas->addComponent<TestStaveControllerScript>().isPass = true;
    canvas->getComponent<StaveController>()->StartButtonClick();
    measure(loop, 5);  // the lead-in clicks; the staff moves from the fourth
    const double scrolling = measure(loop, kMeasuredSeconds);

    std::printf("window-cpu: Stave at rest      %5.1f %% of a core (%d frames drawn in all)\n",
                rest, restDrawn);
    std::printf("window-cpu: Stave scrolling    %5.1f %% of a core (%d frames drawn in all)\n",
                scrolling, loop.drawnFrames());
    engine.quit();
    std::filesystem::remove_all(data);
    return 0;
}

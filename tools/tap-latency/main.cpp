// tap-latency [--taps N] [--data-dir DIR]: opens the Rhythm scene in the real window with the
// real audio output, presses the right pad's key N times through the window system's event
// queue at uneven moments, and prints how long each press took to reach the mixer as the tap
// sound: from the key event to the first block of sound that carries it leaving the mixer.
// Without a sound card, SDL's "disk" audio driver stands in for one (it takes blocks at the
// pace of real time); run it under a display, e.g. xvfb-run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/AppServices.h"
#include "app/Options.h"
#include "app/SceneRegistry.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowInput.h"
#include "platform/window/WindowLoop.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kSilence = 1e-4f;
// The scene loads and its sounds are made before the first press.
constexpr double kSettleSeconds = 3;
// Presses stand this far apart, more than a tap sound lasts, so each one meets silence.
constexpr int kGapMinMs = 700;
constexpr int kGapMaxMs = 1000;
constexpr int kHoldMs = 40;

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double at = share * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(at));
    const auto high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

}  // namespace

int main(int argc, char** argv) {
    int taps = 40;
    std::string dataDir = "/tmp/tap-latency";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--taps") {
            taps = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--data-dir") {
            dataDir = argv[i + 1];
        }
    }
    if (!std::getenv("SDL_AUDIODRIVER")) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    }

    device::Screen screen;
    std::unique_ptr<app::AppServices> services;
    engine::Engine engine;
    ui::EventSystem events(engine);
    app::registerScenes(engine);
    std::string error;
    const auto options = app::Options::parse({"--scene", "Rhythm", "--data-dir", dataDir}, error);
    auto renderer = canvas::CanvasRenderer::open();
    if (!options || !renderer) {
        std::fprintf(stderr, "tap-latency: %s%s\n", error.c_str(), renderer.error().c_str());
        return 1;
    }
    auto opened = window::SdlWindow::open("tap-latency", screen.orientation());
    if (!opened.window) {
        std::fprintf(stderr, "tap-latency: %s (run it under a display)\n", opened.error.c_str());
        return 1;
    }
    services = app::AppServices::open(*options, engine, screen, error);
    if (!services || !services->audioOutput().isDevice()) {
        std::fprintf(stderr, "tap-latency: no audio device output %s\n", error.c_str());
        return 1;
    }

    std::mutex mutex;
    std::vector<Clock::time_point> presses;
    std::vector<Clock::time_point> sounds;
    bool silent = true;
    platform::Services::current().mixer->setBlockObserver([&](const float* out, int frames) {
        const bool loud =
            std::any_of(out, out + 2 * frames, [](float s) { return std::abs(s) > kSilence; });
        if (loud && silent) {
            const std::lock_guard lock(mutex);
            sounds.push_back(Clock::now());
        }
        silent = !loud;
    });

    engine.loadScene("Rhythm");
    std::thread fingers([&] {
        std::mt19937 random(23);
        std::uniform_int_distribution<int> gap(kGapMinMs, kGapMaxMs);
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        for (int i = 0; i < taps; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(gap(random)));
            {
                const std::lock_guard lock(mutex);
                presses.push_back(Clock::now());
            }
            window::postKey(engine::Key::J, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
            window::postKey(engine::Key::J, false);
        }
    });
    window::WindowLoop loop(engine, *opened.window, **renderer, screen);
    loop.afterFrame = [&services](double seconds) { services->audioOutput().advance(seconds); };
    loop.secondsLimit = kSettleSeconds + taps * (kGapMaxMs + kHoldMs) / 1000.0 + 1;
    loop.run();
    fingers.join();
    platform::Services::current().mixer->setBlockObserver({});

    std::vector<double> ms;
    int unheard = 0;
    const std::lock_guard lock(mutex);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const auto until = i + 1 < presses.size() ? presses[i + 1] : Clock::time_point::max();
        const auto heard = std::find_if(sounds.begin(), sounds.end(), [&](Clock::time_point t) {
            return t >= presses[i] && t < until;
        });
        if (heard == sounds.end()) {
            ++unheard;
            continue;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(*heard - presses[i]).count());
    }
    if (ms.empty()) {
        std::fprintf(stderr, "tap-latency: no tap was heard\n");
        return 1;
    }
    std::printf(
        "taps %zu heard, %d not; key event to the tap's sound leaving the mixer: "
        "median %.1f ms, 90th percentile %.1f ms, max %.1f ms\n",
        ms.size(), unheard, Percentile(ms, 0.5), Percentile(ms, 0.9),
        *std::max_element(ms.begin(), ms.end()));
    engine.quit();
    return unheard == 0 ? 0 : 1;
}

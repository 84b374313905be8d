/*
 * Runs the window in real time: each pass takes input and sizes, advances the engine, then draws
 * only if the renderer's signature differs from that of the last drawn picture. The finished frame
 * is kept between passes, so it can be presented again without drawing. A deadline moved on by a
 * fixed period paces the passes.
 */
#include "platform/window/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/window/SdlWindow.h"

namespace window {

WindowLoop::WindowLoop(engine::Engine& engine, SdlWindow& window, canvas::CanvasRenderer& renderer,
                       device::Screen& screen)
    : engine_(engine), window_(window), renderer_(renderer), screen_(screen) {}

void WindowLoop::run() {
    using Clock = std::chrono::steady_clock;
    // A rate of 60 gives about 16.7 ms; rates below 1 count as 1. The rate is read once, so
    // changing it during the run has no effect.
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1.f, targetFrameRate)));
    // One period back, so the first frame gets about a normal frame time instead of nearly zero.
    auto last = Clock::now() - period;
    auto next = Clock::now();
    const double start = engine_.time().unscaledTime;
    for (int frame = 0; !engine_.quitRequested(); ++frame) {
        // Seconds count from this run's start, not from the engine's. A frameLimit of 0 runs no
        // frame.
        if ((frameLimit && frame >= *frameLimit) ||
            (secondsLimit && engine_.time().unscaledTime - start >= *secondsLimit))
            break;
        // The size is read after events and turning, so the engine and the drawing below work with
        // the same, current size.
        window_.pollEvents(engine_);
        window_.setOrientation(screen_.orientation());
        const engine::Vec2 size = window_.pixelSize();
        const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        screen_.setSize(w, h);
        engine_.setScreenSize(size);

        const auto now = Clock::now();
        const float dt =
            std::clamp(std::chrono::duration<float>(now - last).count(), 0.f, maxFrameSeconds);
        last = now;
        engine_.runFrame(dt);
        if (afterFrame)
            afterFrame(dt);
        if (engine_.quitRequested())
            break;

        // Drawing and handing over a frame cost far more than the engine's frame: a picture
        // that did not change is not drawn again, only shown again when the desktop lost it.
        const std::uint64_t signature = renderer_.signature(engine_, w, h, background);
        // No signature is stored before the first draw, so the first picture is drawn whatever its
        // signature.
        if (!drawnSignature_ || *drawnSignature_ != signature) {
            if (frame_.width() != w || frame_.height() != h) {
                frame_ = render::Frame(w, h);
            }
            renderer_.draw(engine_, frame_, background);
            drawnSignature_ = signature;
            ++drawnFrames_;
            window_.present(frame_);
        } else if (window_.needsPresent()) {
            window_.present(frame_);
        }

        // Stepping from the last deadline rather than from now keeps small oversleeps from adding
        // up.
        next += period;
        const auto after = Clock::now();
        if (next > after)
            std::this_thread::sleep_until(next);
        else
            next = after;  // running late: start the next frame at once, without catching up
    }
}

}  // namespace window

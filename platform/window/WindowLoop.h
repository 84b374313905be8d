#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/render/Color.h"
#include "platform/render/Frame.h"

namespace engine {
class Engine;
}
namespace canvas {
class CanvasRenderer;
}
namespace device {
class Screen;
}

namespace window {

class SdlWindow;

// The real-time main loop of the window: events, one engine frame with the measured frame
// time, the caller's per-frame work, drawing and presenting what changed, at the target rate,
// until the engine is asked to quit or a limit is reached.
class WindowLoop {
  public:
    WindowLoop(engine::Engine& engine, SdlWindow& window, canvas::CanvasRenderer& renderer,
               device::Screen& screen);

    // After every engine frame, with its time in seconds (the audio output moves on by it).
    std::function<void(double seconds)> afterFrame;
    float targetFrameRate = 60;
    // A longer pause (a dragged window, a breakpoint) counts as this much, so the game's
    // clocks never jump.
    float maxFrameSeconds = 0.1f;
    render::Color background = render::Color::black();
    // Stop after this many frames or seconds of the engine's clock (besides being asked to).
    std::optional<int> frameLimit;
    std::optional<double> secondsLimit;

    void run();
    // Frames drawn so far; frames whose picture did not change are not drawn.
    int drawnFrames() const { return drawnFrames_; }

  private:
    engine::Engine& engine_;
    SdlWindow& window_;
    canvas::CanvasRenderer& renderer_;
    device::Screen& screen_;
    render::Frame frame_;
    std::optional<std::uint64_t> drawnSignature_;
    int drawnFrames_ = 0;
};

}  // namespace window

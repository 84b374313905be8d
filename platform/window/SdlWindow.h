#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/device/Screen.h"
#include "platform/engine/Math.h"
#include "platform/render/Frame.h"
#include "platform/window/WindowInput.h"

namespace engine {
class Engine;
}

namespace window {

// The program's one window: resizable, turned when the scene's orientation changes. Frames
// reach it through SDL's window surface, which SDL itself backs by the cheapest path the
// machine has: shared memory to the display server without a GPU, a texture with one.
class SdlWindow {
  public:
    struct Opened {
        std::unique_ptr<SdlWindow> window;  // null when there is no display
        std::string error;
    };
    static Opened open(const std::string& title, device::Screen::Orientation orientation);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Hands the events waiting since the last call to the engine.
    void pollEvents(engine::Engine& engine);
    // The drawable size in pixels: the size of the frames to present.
    engine::Vec2 pixelSize() const;
    // The window's top-left corner on the desktop.
    engine::Vec2 position() const;
    // Resizes the window to the orientation's default size when it turns between upright and
    // on its side, centred on the display it is on.
    void setOrientation(device::Screen::Orientation orientation);
    // True when the desktop lost what the window showed (uncovered, resized) since the last
    // present, so that the last frame must be shown again even if nothing changed.
    bool needsPresent() const { return needsPresent_; }
    void present(const render::Frame& frame);

  private:
    SdlWindow() = default;
    void updateInputSizes();

    SDL_Window* window_ = nullptr;
    bool landscape_ = false;
    bool needsPresent_ = true;
    WindowInput input_;
};

}  // namespace window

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

// The program's one window: resizable, its frame shown through one streaming texture that
// follows the window's pixel size, and turned when the scene's orientation changes.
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
    // Resizes the window to the orientation's default size when it turns between upright and
    // on its side.
    void setOrientation(device::Screen::Orientation orientation);
    void present(const render::Frame& frame);

  private:
    SdlWindow() = default;
    void updateInputSizes();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool landscape_ = false;
    WindowInput input_;
};

}  // namespace window

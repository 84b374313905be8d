#pragma once

#include <SDL.h>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace engine {
class Engine;
}

namespace window {

// Turns SDL's events into the engine's: the left mouse button stands for a finger (down, up,
// moves while held), Escape is the back key, typed text and the editing keys go to the input,
// closing the window quits and focus changes reach the components. SDL counts window
// coordinates from the top left in points; the engine's screen is in pixels from the bottom
// left.
class WindowInput {
  public:
    // windowSize in SDL's points, pixelSize in the frame's pixels (they differ on HiDPI).
    void setSizes(engine::Vec2 windowSize, engine::Vec2 pixelSize);
    void handle(const SDL_Event& event, engine::Engine& engine);
    engine::Vec2 toScreen(int x, int y) const;

  private:
    engine::Vec2 scale_{1, 1};
    float pixelHeight_ = 0;
    bool held_ = false;
};

// Puts a press (down) or release of `key` into SDL's event queue, as the keyboard would; safe
// from any thread. For tools that time the whole input path of the window. False when SDL
// does not take it or the key has no SDL key.
bool postKey(engine::Key key, bool down);

}  // namespace window

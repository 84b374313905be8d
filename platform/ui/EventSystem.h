#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ui {

class InputField;

// Turns the engine's pointer and key events into UI events: presses, releases, clicks
// and drags on the topmost graphic under the pointer, typing into the focused input field.
// Create one per engine before the first frame; it must outlive the engine's frames.
class EventSystem {
  public:
    explicit EventSystem(engine::Engine& engine);

    // The object of the topmost pointer target under a screen point, or nullptr.
    engine::GameObject* raycast(engine::Vec2 screen) const;
    float dragThreshold = 10;  // pixels the pointer moves before a press becomes a drag

  private:
    void process();
    void down(engine::Vec2 p);
    void move(engine::Vec2 p);
    void up(engine::Vec2 p);

    engine::Engine& engine_;
    PointerEventData data_;
    std::weak_ptr<engine::GameObject> downTarget_, clickTarget_, dragTarget_;
    std::weak_ptr<engine::GameObject> focused_;
    bool held_ = false;
};

}  // namespace ui

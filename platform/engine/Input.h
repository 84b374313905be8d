#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class Key { Escape, Return, Backspace, Left, Right, Up, Down, Space, F, J, Other };

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text };
    Type type;
    Vec2 position{};  // screen pixels, origin at the lower-left corner
    Key key = Key::Other;
    std::string text;  // Text events: UTF-8 typed text
};

// Input for one frame: the events the window (or a test driver) queued before the frame,
// and the pointer and key state they leave.
class Input {
  public:
    void queue(InputEvent e) { pending_.push_back(std::move(e)); }
    void pointerDown(Vec2 p) { queue({InputEvent::Type::PointerDown, p, Key::Other, {}}); }
    void pointerUp(Vec2 p) { queue({InputEvent::Type::PointerUp, p, Key::Other, {}}); }
    void pointerMove(Vec2 p) { queue({InputEvent::Type::PointerMove, p, Key::Other, {}}); }
    void keyDown(Key k) { queue({InputEvent::Type::KeyDown, {}, k, {}}); }
    void keyUp(Key k) { queue({InputEvent::Type::KeyUp, {}, k, {}}); }
    void typeText(std::string utf8) {
        queue({InputEvent::Type::Text, {}, Key::Other, std::move(utf8)});
    }

    // This frame's events, in arrival order.
    const std::vector<InputEvent>& events() const { return frame_; }
    bool keyWentDown(Key k) const;
    bool backKeyDown() const { return keyWentDown(Key::Escape); }
    bool pointerHeld() const { return held_; }
    bool pointerWentDown() const;
    bool pointerWentUp() const;
    Vec2 pointerPosition() const { return position_; }

    // Called by the engine at the start of a frame.
    void beginFrame();

  private:
    std::vector<InputEvent> pending_, frame_;
    bool held_ = false;
    Vec2 position_{};
};

}  // namespace engine

/*
 * Turns events queued between frames into one fixed batch per frame. beginFrame must run before
 * the queries, which scan that batch, while the held flag and position carry over from frame to
 * frame. A press and release in one batch leave held_ false, yet both pointerWentDown and
 * pointerWentUp answer true.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace engine {

void Input::beginFrame() {
    // Clearing after the swap drops the previous batch, which would otherwise be replayed next
    // frame.
    frame_.swap(pending_);
    pending_.clear();
    for (const auto& e : frame_) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                held_ = true;
                position_ = e.position;
                break;
            case InputEvent::Type::PointerUp:
                held_ = false;
                position_ = e.position;
                break;
            case InputEvent::Type::PointerMove:
                position_ = e.position;
                break;
            default:
                break;
        }
    }
}

bool Input::keyWentDown(Key k) const {
    return std::any_of(frame_.begin(), frame_.end(), [k](const InputEvent& e) {
        return e.type == InputEvent::Type::KeyDown && e.key == k;
    });
}

bool Input::pointerWentDown() const {
    return std::any_of(frame_.begin(), frame_.end(),
                       [](const InputEvent& e) { return e.type == InputEvent::Type::PointerDown; });
}

bool Input::pointerWentUp() const {
    return std::any_of(frame_.begin(), frame_.end(),
                       [](const InputEvent& e) { return e.type == InputEvent::Type::PointerUp; });
}

}  // namespace engine

#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

// Moves one object per fixed step and another per frame at the same speed, so that the two
// kinds of movement can be compared on screen.
class TestCamMove : public engine::Component {
  public:
    std::weak_ptr<engine::GameObject> testGame1;
    std::weak_ptr<engine::GameObject> testGame2;
    float moveX = 800;

  protected:
    void fixedUpdate() override;
    void lateUpdate() override;
};

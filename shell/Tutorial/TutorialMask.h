#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

// A highlight of the tutorial overlay: the dimmed screen with a hole the size of the mask's
// own rectangle, which the panel moves and sizes onto the target. The hole is made by four
// dimmed pieces around the rectangle (children "Top", "Bottom", "Left", "Right").
class TutorialMask : public engine::Component {
  public:
    std::weak_ptr<engine::GameObject> canvas, target;
    float _shrinkTime = 0.5f;

  protected:
    void lateUpdate() override;

  private:
    std::array<engine::Vec2, 4> _corners{};
};

class CircleTutorialController : public TutorialMask {
  public:
    float _radius = 0;
    float _currentRadius = 0;
};

class RectTutorialController : public TutorialMask {
  public:
    float _targetOffsetX = 0, _targetOffsetY = 0;
    float _currentOffsetX = 0, _currentOffsetY = 0;
};

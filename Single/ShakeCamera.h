#pragma once

#include <memory>
#include <random>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}
class SingleModel;

// Shakes the view for half a second while the key hint shows, at most twice per hint. The
// viewport is the camera's rectangle in screen fractions; the desktop has no cameras, so its
// offset moves `target` (the scene's keyboard) instead.
class ShakeCamera : public engine::Component {
  public:
    float shakeLevel = 1;
    float setShakeTime = 0.5f;
    float shakeFps = 45;
    bool isshakeCamera = false;
    float fps = 45;
    float shakeTime = 0;
    float frameTime = 0;
    float shakeDelta = 0.005f;
    SingleModel* singleModel = nullptr;
    std::weak_ptr<engine::GameObject> target;

    const engine::Rect& viewport() const { return viewport_; }

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void setViewport(engine::Rect viewport);

    engine::Rect viewport_{0, 0, 1, 1};
    engine::Vec3 rest_{};
    bool hasRest_ = false;
    std::mt19937 random_{std::random_device{}()};
};

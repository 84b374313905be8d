/*
 * Jolts the target by small random offsets for a short time after being enabled; update disables
 * the component when time runs out, and onDisable puts the target back.
 */
#include "Single/ShakeCamera.h"

#include "Single/SingleModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

void ShakeCamera::awake() {
    singleModel = &SingleModel::Instance();
}

void ShakeCamera::onEnable() {
    // Covers being enabled before awake has run.
    if (!singleModel) {
        singleModel = &SingleModel::Instance();
    }
    // Spent before update tests it: from 3, two enablings shake and the third, reaching 0, does
    // not.
    singleModel->toastShakeTimes -= 1;
    isshakeCamera = true;
    fps = shakeFps;
    shakeTime = setShakeTime;
    // Already above 1 / 45, so the first update moves at once.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void ShakeCamera::onDisable() {
    setViewport({0, 0, 1, 1});
    isshakeCamera = false;
}

void ShakeCamera::update() {
    if (!isshakeCamera || singleModel->toastShakeTimes <= 0 || shakeTime <= 0) {
        return;
    }
    const float dt = engine().time().deltaTime;
    shakeTime -= dt;
    if (shakeTime <= 0) {
        setEnabled(false);
        return;
    }
    frameTime += dt;
    if (frameTime > 1 / fps) {
        frameTime = 0;
        std::uniform_real_distribution<float> r(0, 1);
        // At level 1 each offset lies between -0.005 and 0 of the screen.
        setViewport({shakeDelta * (shakeLevel * r(random_) - 1),
                     shakeDelta * (shakeLevel * r(random_) - 1), 1, 1});
    }
}

void ShakeCamera::setViewport(engine::Rect viewport) {
    viewport_ = viewport;
    auto moved = target.lock();
    if (!moved) {
        return;
    }
    // Stored once, before the first move; reading it later would let offsets add up.
    if (!hasRest_) {
        rest_ = moved->transform().localPosition();
        hasRest_ = true;
    }
    const engine::Vec2 screen = engine().screenSize();
    const engine::Vec2 scale = moved->transform().lossyScale();
    // Turns screen units into local ones; a zero scale gives no offset.
    const float sx = scale.x != 0 ? screen.x / scale.x : 0;
    const float sy = scale.y != 0 ? screen.y / scale.y : 0;
    moved->transform().setLocalPosition(
        {rest_.x + viewport.x * sx, rest_.y + viewport.y * sy, rest_.z});
}

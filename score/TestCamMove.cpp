/*
 * Moves two objects along x by speed times step time, 16 units for a step of 0.02 s at speed 800.
 * Both share moveX, and the second object's position alone decides when its sign flips, so the
 * first turns round with it.
 */
#include "score/TestCamMove.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

void MoveX(engine::GameObject& object, float dx) {
    engine::Vec3 p = object.transform().localPosition();
    p.x += dx;
    object.transform().setLocalPosition(p);
}

}  // namespace

void TestCamMove::fixedUpdate() {
    if (auto first = testGame1.lock())
        MoveX(*first, moveX * engine().time().fixedDeltaTime);
}

void TestCamMove::lateUpdate() {
    auto second = testGame2.lock();
    if (!second)
        return;
    const float x = second->transform().localPosition().x;
    if (x > 1000 || x < -1000)
        moveX = -moveX;
    MoveX(*second, moveX * engine().time().deltaTime);
}

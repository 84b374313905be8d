/*
 * Moves its object down at each physics step, standing still during a pause.
 */
#include "Single/NoteMoveSingle.h"

#include "Single/SingleModel.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

void NoteMoveSingle::start() {
    singleModel = &SingleModel::Instance();
    speed = CacheUserParameter::Instance().getSingleSpeed();
}

void NoteMoveSingle::fixedUpdate() {
    if (!singleModel || singleModel->isPause) {
        return;
    }
    engine::Vec3 at = transform().localPosition();
    // Scaled by the step length: speed 100 at a 0.02 second step moves 0.6 units.
    at.y -= static_cast<float>(speed) * kUnitsPerSpeed * engine().time().fixedDeltaTime;
    transform().setLocalPosition(at);
}

/*
 * Passes its scene, duration and colour to Transition::LoadLevel, on a direct call or on the back
 * key when checkBackKey is set.
 */
#include "foundation/Manager/SceneOpener.h"

#include "foundation/Manager/Transition.h"
#include "platform/engine/Engine.h"

void SceneOpener::OpenScene() {
    Transition::LoadLevel(engine(), scene, duration, color);
}

void SceneOpener::update() {
    if (checkBackKey && engine().input().backKeyDown())
        OpenScene();
}

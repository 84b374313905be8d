/*
 * Remembers the scene generation at begin and compares it with the current one, so a scene change
 * ends the mark without end().
 */
#include "shell/PendingRequest.h"

#include "platform/engine/Engine.h"

bool PendingRequest::pending() const {
    const engine::Engine* engine = engine::Engine::current();
    return scene_ && engine && *scene_ == engine->sceneGeneration();
}

void PendingRequest::begin() {
    if (const engine::Engine* engine = engine::Engine::current()) {
        scene_ = engine->sceneGeneration();
    }
}

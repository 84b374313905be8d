#include "app/SceneRegistry.h"

#include "platform/engine/Engine.h"

namespace app {

void registerScenes(engine::Engine&) {}

}  // namespace app

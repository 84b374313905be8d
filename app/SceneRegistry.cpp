#include "app/SceneRegistry.h"

#include "app/scenes/Gallery.h"
#include "platform/engine/Engine.h"

namespace app {

void registerScenes(engine::Engine& engine) {
    engine.registerScene("Gallery", buildGallery);
}

}  // namespace app

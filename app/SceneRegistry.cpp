#include "app/SceneRegistry.h"

#include "app/scenes/Gallery.h"
#include "app/scenes/StaveScene.h"
#include "platform/engine/Engine.h"

namespace app {

void registerScenes(engine::Engine& engine) {
    engine.registerScene("Gallery", buildGallery);
    engine.registerScene("Stave", buildStave);
}

}  // namespace app

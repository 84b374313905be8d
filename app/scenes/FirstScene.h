#pragma once

namespace engine {
class Engine;
}

namespace app {

// The first scene: the app's name and version over a loading bar, then the home scene.
void buildFirstScene(engine::Engine& engine);

}  // namespace app

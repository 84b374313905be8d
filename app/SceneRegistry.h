#pragma once

namespace engine {
class Engine;
}

namespace app {

// Registers every scene of the app with the engine, in build order (the first is where the
// app starts).
void registerScenes(engine::Engine& engine);

}  // namespace app

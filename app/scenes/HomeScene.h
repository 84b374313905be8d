#pragma once

namespace engine {
class Engine;
}

namespace app {

// The home scene: the user and the login, the practice modes, the messages, the update
// prompt and the quit question.
void buildHome(engine::Engine& engine);

}  // namespace app

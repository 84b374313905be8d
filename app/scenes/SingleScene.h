#pragma once

namespace engine {
class Engine;
}

namespace app {

// The single-note drill: falling note bubbles answered on the on-screen keyboard or a real
// instrument, with combos, stars, rewards and the children's songs (portrait).
void buildSingle(engine::Engine& engine);

}  // namespace app

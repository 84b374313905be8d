#pragma once

namespace engine {
class Engine;
}

namespace app {

// The Stave practice scene (landscape): the key, level and progress bar above, the scrolling
// grand staff with its judge line, the start and exam buttons, the message panel, the hint
// switch and the result popups.
void buildStave(engine::Engine& engine);

}  // namespace app

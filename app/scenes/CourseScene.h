#pragma once

namespace engine {
class Engine;
}

namespace app {

// The Course practice scene (landscape): the course and its key above, the course's grand
// staff scrolling to its judge line, the start button, the message panel, the hint keyboard
// and the result popup with its stars.
void buildCourse(engine::Engine& engine);

}  // namespace app

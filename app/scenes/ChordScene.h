#pragma once

namespace engine {
class Engine;
}

namespace app {

// The Chord practice scene (landscape): the chord group, level and progress bar above, the
// scrolling grand staff of triads with its judge line, the chord-name buttons below, the
// start and exam buttons, the message panel, the hint switch and the result popups.
void buildChord(engine::Engine& engine);

}  // namespace app

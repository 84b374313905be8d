#pragma once

namespace engine {
class Engine;
}

namespace app {

// The Rhythm practice scene (landscape): level arrows, status, progress and score above, the
// speed options, the level list, the tips, "换谱" and "试听", the one or two staves of the
// exercise, the tap pads (the keys J or Space and F stand for them) and the timelines that
// slide in after a run.
void buildRhythm(engine::Engine& engine);

}  // namespace app

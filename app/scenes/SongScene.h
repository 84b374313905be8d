#pragma once

namespace engine {
class Engine;
}

namespace app {

// The Song practice scene (landscape): the song's name, author and key with the score above,
// the whole song as a scrolling grand staff with its judge line and measure-number boxes, the
// start button and the scene's switches (practice mode, metronome, audition, speed, the song
// list) below, the hint keyboard and the result popup.
void buildSong(engine::Engine& engine);

}  // namespace app

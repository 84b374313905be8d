#pragma once

namespace engine {
class Engine;
}

namespace app {

// The microphone test scenes: a start button that plays back each second heard and draws it,
// as one line across the landscape screen ("MicTest") or as marks in a small waveform picture
// ("MicTest2").
void buildMicTest(engine::Engine& engine);
void buildMicTest2(engine::Engine& engine);

}  // namespace app

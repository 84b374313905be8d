#pragma once

#include <cstdint>

namespace engine {

// The engine's clock. The window drives it with real frame times, headless runs with a
// fixed virtual step; either way every value here moves only inside Engine::runFrame.
struct Time {
    float deltaTime = 0;  // scaled; the fixed step inside fixed-step callbacks
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine

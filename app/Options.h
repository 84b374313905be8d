#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/MicOption.h"

namespace app {

// The command line of sightreader.
struct Options {
    bool headless = false;
    bool help = false;
    std::string scene;  // "" : the first registered scene
    std::optional<float> seconds;
    std::optional<int> frames;
    std::string screenshot;               // headless: write the last frame here as PNG
    std::optional<audio::MicOption> mic;  // instead of the microphone
    std::string dataDir;                  // "" : the user's data folder
    std::string server;                   // the backend's base address; "" : the default
    std::string script;                   // taps and keys to play into the run; "" : none
    bool logRun = false;                  // print each judged note and the run's result

    // Parses argv; on a bad option returns nothing and sets error.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage(const std::vector<std::string>& sceneNames);
};

}  // namespace app

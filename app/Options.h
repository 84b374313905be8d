#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of sightreader.
struct Options {
    bool headless = false;
    bool help = false;
    std::string scene;  // "" : the first registered scene
    std::optional<float> seconds;
    std::optional<int> frames;

    // Parses argv; on a bad option returns nothing and sets error.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage(const std::vector<std::string>& sceneNames);
};

}  // namespace app

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Input.h"

namespace engine {
class Engine;
}

namespace app {

// One line of a run script: at SECONDS into the run, press and release on a scene object
// ("5 tap Canvas/PlayButton") or press and release a key ("60 key Escape").
struct ScriptStep {
    enum class Kind { Tap, Key };
    double seconds = 0.0;
    Kind kind = Kind::Tap;
    std::string path;  // Tap: the object, as scene paths are written
    engine::Key key = engine::Key::Other;
    int line = 0;  // where it stands in the file, for messages
};

struct RunScriptResult {
    std::vector<ScriptStep> steps;  // in the order they are due
    std::string error;              // "" when the whole text was read
};

// Reads a script: one step a line, blank lines and lines starting with # skipped. Steps may
// be written in any order; they run in time order.
RunScriptResult parseRunScript(std::string_view text);
// The same, from a file; the error names the file.
RunScriptResult readRunScript(const std::string& path);

// Plays a script into an engine's input as a user's fingers would, from the frame hook it
// installs. A tap on an object that is missing or hidden at its time is reported on
// standard error and skipped, like a finger on an empty spot.
class ScriptPlayer {
  public:
    static std::unique_ptr<ScriptPlayer> attach(engine::Engine& engine,
                                                std::vector<ScriptStep> steps);
    bool finished() const { return next_ >= steps_.size() && !releasePending_; }

  private:
    ScriptPlayer(engine::Engine& engine, std::vector<ScriptStep> steps);
    void onFrame();
    void press(const ScriptStep& step);

    engine::Engine& engine_;
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    // The press of the last step goes in one frame, its release in the next.
    bool releasePending_ = false;
    engine::InputEvent release_{};
};

}  // namespace app

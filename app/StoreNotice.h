#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

// Tells the player, over every scene until closed, that what they do is not being saved.
// Shown at most once a run: the log has each failure.
class StoreNotice {
  public:
    static constexpr const char* kText = "练习结果无法保存，请检查存储空间";

    // Logs the failure and, the first time, shows the notice on the running engine.
    void writeFailed(const std::string& reason);
    bool shown() const { return shown_; }

  private:
    static void show(engine::Engine& engine);

    bool shown_ = false;
};

}  // namespace app

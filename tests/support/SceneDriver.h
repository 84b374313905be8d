#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"

namespace testing_support {

// Boots scenes headless on the virtual clock and operates them as a user would: clicks and
// drags objects found by path, presses the back key, types, and reads texts and flags back.
class SceneDriver {
  public:
    explicit SceneDriver(engine::Vec2 screen = {540, 960});

    engine::Engine& engine() { return engine_; }
    // Loads a registered scene and runs one frame so that everything has started.
    bool boot(const std::string& scene);
    void frames(int n);
    void seconds(float s) { engine_.advance(s); }

    // Presses and releases the pointer at the centre of the object's rectangle (the object
    // must be active); false when it is not found.
    bool click(const std::string& path);
    // The same on an object found otherwise (one whose name holds a "/", say).
    bool click(engine::GameObject& object);
    bool drag(const std::string& path, engine::Vec2 delta, int steps = 5);
    void pressBack();
    void type(const std::string& utf8);
    void pressKey(engine::Key key);

    // The text of the ui::Text on the object (or below it); "" when absent.
    std::string text(const std::string& path) const;
    bool active(const std::string& path) const;
    engine::GameObject* object(const std::string& path) const;

  private:
    engine::Engine engine_;
    ui::EventSystem events_{engine_};
};

}  // namespace testing_support

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace render {
struct Sprite;
}

// Lays out the buttons of a picker's box: copies of the box's key template (an object
// template with a "Text" child and a "ClickButton" child carrying the button) beside the
// template object "KeyList/KeyClone", which only marks where the first button goes.
class KeyBoxButtons {
  public:
    static constexpr const char* kTemplatePath = "KeyList/KeyClone";
    static constexpr const char* kUnavailable = "开发中...";

    // Finds the marker in the box; false when it is missing.
    bool Begin(engine::GameObject& keyBox, std::string keyTemplate);
    // A button named `name` at (dx, dy) from the marker; a click runs onClick.
    engine::GameObject* Add(const std::string& name, float dx, float dy, const std::string& text,
                            std::function<void()> onClick);
    // A greyed button that cannot be clicked.
    engine::GameObject* AddUnavailable(const std::string& name, float dx, float dy,
                                       std::shared_ptr<const render::Sprite> picture);
    void End();

  private:
    engine::GameObject* Copy(const std::string& name, float dx, float dy, const std::string& text);

    engine::Ref<engine::GameObject> marker_;
    std::string template_;
};

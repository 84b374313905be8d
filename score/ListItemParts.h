#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace render {
struct Sprite;
}
namespace ui {
class Button;
}

// What the items of the song and course lists share: a copy of the item template put under the
// list's content, its texts, its difficulty stars and its select button.
class ListItemParts {
  public:
    // A shown copy of `itemTemplate` named `name` under `content`, at scale 1 and z 1; null when
    // either is missing.
    static engine::GameObject* MakeItem(const std::string& itemTemplate,
                                        engine::GameObject* content, const std::string& name);
    static void SetText(engine::GameObject& item, const std::string& path, const std::string& text);
    // The key of a mode-and-key text as the items show it ("C调").
    static std::string KeyText(const std::string& modeAndKey);
    // "Star1" up to "Star<difficulty>" of "Star Box" get the lit sprite.
    static void LightStars(engine::GameObject& item, int difficulty,
                           const std::shared_ptr<const render::Sprite>& lit);
    static ui::Button* SelectButton(engine::GameObject& item);
};

#pragma once

#include <memory>

namespace engine {
class GameObject;
class Engine;
}  // namespace engine
namespace ui {
class Slider;
class Toggle;
}  // namespace ui

// What the settings popups share: their toggles and sliders, the music and sound switches,
// and the reload that starts the scene again with the new settings.
class SettingsPopupParts {
  public:
    static ui::Toggle* ToggleOf(const std::weak_ptr<engine::GameObject>& object);
    static ui::Slider* SliderOf(const std::weak_ptr<engine::GameObject>& object);
    static bool IsOn(const std::weak_ptr<engine::GameObject>& object);
    static void SwitchOn(const std::weak_ptr<engine::GameObject>& object);
    // The music and sound switches on the two sliders take the sliders' values.
    static void ApplySwitches(const std::weak_ptr<engine::GameObject>& music,
                              const std::weak_ptr<engine::GameObject>& sounds);
    static void ReloadScene(engine::Engine& engine);
};

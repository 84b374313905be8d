#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"

namespace audio {
class AudioSourceComponent;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace render {
struct Sprite;
}
namespace ui {
class Button;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace ui
class GetMultiPitchComponent;
class PopupOpener;

namespace app {

// Pieces the practice scenes share beyond the plain widgets.

// The five-pointed star of results and progress bars, unlit and lit.
std::shared_ptr<const render::Sprite> GreyStar();
std::shared_ptr<const render::Sprite> YellowStar();

// A star badge that turns yellow on the trigger "toYellow" (and grey again on "toGrey").
engine::GameObject& MakeStarBadge(engine::Transform& parent, const std::string& name,
                                  engine::Vec2 centre, float size);

// What a practice scene's canvas carries before its mode's own components: the detection component,
// off until a run listens; the opener of the result popup and of the message popup; and the audio
// source of the scene's own sound, with that clip where one is named.
struct PracticeCanvas {
    engine::GameObject& canvas;
    GetMultiPitchComponent& pitch;
    PopupOpener& opener;
    audio::AudioSourceComponent& sound;
};
PracticeCanvas addPracticeCanvas(engine::GameObject& canvas, const char* resultPopup,
                                 const char* messagePopup, const char* clip = nullptr);

// Popups grow from nothing when they open and shrink away when they close.
void AddPopupAnimator(engine::GameObject& popup);

ui::Button& Bind(ui::Button& button, std::function<void()> fn);

// A horizontal slider of whole numbers: a rounded track, its fill and a round handle.
ui::Slider& MakeSlider(engine::Transform& parent, const std::string& name, engine::Vec2 centre,
                       float width, float minValue, float maxValue);

// A labelled choice that fills with the primary colour while it is on.
ui::Toggle& MakeToggle(engine::Transform& parent, const std::string& name, const std::string& label,
                       engine::Vec2 centre, engine::Vec2 size, ui::ToggleGroup& group);

// A tab of a popup: a choice of its group that shows its box while it is on (the box starts
// hidden; the caller turns one tab on).
ui::Toggle& MakeTab(engine::Transform& card, const std::string& name, const std::string& label,
                    engine::Vec2 centre, ui::ToggleGroup& group, engine::GameObject& box);

// The button opens a popup of its own through an opener on it.
void OpensPopup(ui::Button& button, const char* popup);

// A settings card with its title, a cancel and a confirm button; the caller adds the rest.
engine::Transform& SettingsCard(engine::GameObject& root, const std::string& title,
                                engine::Vec2 size, std::function<void()> confirm);

// A row of the settings card: its caption on the left, its control on the right.
ui::Text& RowCaption(engine::Transform& card, const std::string& name, const std::string& text,
                     float y);

// The background music and sound switches of a settings card, from row y down; gives the y
// below them.
float MakeSwitchRows(engine::Transform& card, float y, std::weak_ptr<engine::GameObject>& music,
                     std::weak_ptr<engine::GameObject>& sounds);

}  // namespace app

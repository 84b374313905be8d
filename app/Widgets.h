#pragma once

#include <string>

#include "app/Theme.h"
#include "platform/device/Screen.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Button;
class Image;
class Slider;
}  // namespace ui

namespace app {

// Builders of the themed pieces every scene is made of. Positions and sizes are canvas units;
// `centre` is the object's centre relative to its parent's centre.

// The scene's "Canvas", at the reference resolution of the orientation, which the screen
// takes on.
engine::GameObject& makeCanvas(engine::Engine& engine, device::Screen::Orientation orientation);

// An empty object with a rectangle, to group others.
engine::GameObject& makeChild(engine::Transform& parent, const std::string& name,
                              engine::Vec2 centre, engine::Vec2 size);

// A full-size background in the theme's background colour.
ui::Image& makeBackground(engine::Transform& parent);

// A plain or rounded panel in one colour.
ui::Image& makePanel(engine::Transform& parent, const std::string& name, engine::Vec2 centre,
                     engine::Vec2 size, engine::Color color, float cornerRadius);

// A UI text in the theme's font.
ui::Text& makeText(engine::Transform& parent, const std::string& name, const std::string& text,
                   engine::Vec2 centre, engine::Vec2 size, int fontSize,
                   ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter,
                   engine::Color color = kTheme.palette.text);

enum class ButtonStyle { Primary, Secondary };

// A rounded button with its label in a child "Text".
ui::Button& makeButton(engine::Transform& parent, const std::string& name, const std::string& label,
                       engine::Vec2 centre, engine::Vec2 size,
                       ButtonStyle style = ButtonStyle::Primary);

// A popup: a rounded card (its child "Panel") on a soft shadow, with a title; the caller adds
// the rest to the card.
engine::GameObject& makePopup(engine::Transform& parent, const std::string& name,
                              const std::string& title, engine::Vec2 centre, engine::Vec2 size);

// A rounded bar that fills from the left as its value goes from minValue to maxValue; it
// shows progress and takes no input.
ui::Slider& makeProgressBar(engine::Transform& parent, const std::string& name, engine::Vec2 centre,
                            engine::Vec2 size);

}  // namespace app

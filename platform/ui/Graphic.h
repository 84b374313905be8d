#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Tween;
}

namespace ui {

class Canvas;

// Something drawn on a canvas: a colour with alpha, and a rectangle that takes pointer hits.
class Graphic : public engine::Component {
  public:
    engine::Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    // Fades the alpha to `to` over seconds (dies with the object).
    engine::Tween& fadeTo(float to, float seconds);
    engine::Tween& colorTo(engine::Color to, float seconds);

    // Whether a screen point falls on this graphic (its rect, inside the masks above it).
    virtual bool hitTest(engine::Vec2 screenPoint) const;
    Canvas* canvas() const;

    void copySettingsFrom(const engine::Component& prototype) override;
};

}  // namespace ui

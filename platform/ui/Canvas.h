#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ui {

class Graphic;

// A screen-space canvas. Its children are laid out in canvas units on a reference
// resolution (1080 x 1920 portrait, 1920 x 1080 landscape) that is scaled to the screen;
// world coordinates under a canvas are screen pixels with the origin at the lower left.
class Canvas : public engine::Component {
  public:
    static constexpr engine::Vec2 kPortrait{1080, 1920};
    static constexpr engine::Vec2 kLandscape{1920, 1080};

    engine::Vec2 referenceResolution = kPortrait;
    int sortingOrder = 0;

    // Places the canvas on the screen: scale factor between width and height matching, so a
    // window of another shape neither crops nor stretches much.
    void fitToScreen();
    float scaleFactor() const { return scale_; }

    // Calls visit for every active graphic of every canvas in drawing order (canvases by
    // sorting order, then creation; inside a canvas depth first in sibling order), with the
    // clip rectangle (screen pixels) of the masks above it.
    static void walk(engine::Engine& engine,
                     const std::function<void(Graphic&, const engine::Rect& clip)>& visit);
    // The same order for every active object under a canvas (the canvases themselves
    // included), for drawing what is no graphic, such as particles.
    static void walkObjects(
        engine::Engine& engine,
        const std::function<void(engine::GameObject&, const engine::Rect& clip)>& visit);

    // The screen rectangle an object covers (its rect, through its world transform).
    static engine::Rect screenRect(const engine::GameObject& object);

  protected:
    void awake() override { fitToScreen(); }
    void update() override { fitToScreen(); }
    void lateUpdate() override { fitToScreen(); }

  private:
    float scale_ = 1;
};

// Clips the drawing and the pointer hits of everything under its object to its rectangle.
class RectMask2D : public engine::Component {};

}  // namespace ui

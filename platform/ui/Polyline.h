#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"

namespace ui {

// A line through points in the object's local coordinates, drawn with round joins (the ties of
// the notation). It takes no pointer hits.
class Polyline : public Graphic {
  public:
    std::vector<engine::Vec2> points;
    float width = 3;  // canvas units

    Polyline() { raycastTarget = false; }
    bool hitTest(engine::Vec2 /*screenPoint*/) const override { return false; }
    void copySettingsFrom(const engine::Component& prototype) override;
};

}  // namespace ui

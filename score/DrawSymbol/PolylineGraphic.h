#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"

// A line through points in the object's local coordinates, drawn on the canvas with round
// joins: the tie curves of the notation.
class PolylineGraphic : public ui::Graphic {
  public:
    std::vector<engine::Vec2> points;
    float width = 3;  // canvas units

    PolylineGraphic() { raycastTarget = false; }
    bool hitTest(engine::Vec2 /*screenPoint*/) const override { return false; }
    void copySettingsFrom(const engine::Component& prototype) override;
};

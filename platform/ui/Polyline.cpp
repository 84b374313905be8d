/*
 * Copies a line's points and width from a prototype, after the base graphic settings.
 */
#include "platform/ui/Polyline.h"

namespace ui {

void Polyline::copySettingsFrom(const engine::Component& prototype) {
    Graphic::copySettingsFrom(prototype);
    const auto& p = static_cast<const Polyline&>(prototype);
    points = p.points;
    width = p.width;
}

}  // namespace ui

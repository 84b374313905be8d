#include "score/DrawSymbol/PolylineGraphic.h"

void PolylineGraphic::copySettingsFrom(const engine::Component& prototype) {
    ui::Graphic::copySettingsFrom(prototype);
    const auto& p = static_cast<const PolylineGraphic&>(prototype);
    points = p.points;
    width = p.width;
}

/*
 * Keeps the fill amount within 0 to 1 when set through the setter, and copies an image's settings
 * from a prototype.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace ui {

void Image::setFillAmount(float f) {
    fillAmount = std::clamp(f, 0.f, 1.f);
}

void Image::copySettingsFrom(const engine::Component& prototype) {
    Graphic::copySettingsFrom(prototype);
    const auto& p = static_cast<const Image&>(prototype);
    // The sprite is shared with the prototype, not duplicated.
    sprite = p.sprite;
    type = p.type;
    fillMethod = p.fillMethod;
    fillOrigin = p.fillOrigin;
    fillClockwise = p.fillClockwise;
    fillAmount = p.fillAmount;
    preserveAspect = p.preserveAspect;
    cornerRadius = p.cornerRadius;
}

}  // namespace ui

/*
 * Animates a graphic's colour through engine tweens and decides whether a screen point hits it,
 * counting the masks on its ancestors.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace ui {

engine::Tween& Graphic::fadeTo(float to, float seconds) {
    // The callbacks hold a bare pointer to this component, so the tween is tied to the game object
    // passed as its owner.
    Graphic* self = this;
    return engine().tweens().to<float>(
        &gameObject(), [self] { return self->color.a; }, [self](float a) { self->color.a = a; }, to,
        seconds);
}

engine::Tween& Graphic::colorTo(engine::Color to, float seconds) {
    Graphic* self = this;
    return engine().tweens().to<engine::Color>(
        &gameObject(), [self] { return self->color; }, [self](engine::Color c) { self->color = c; },
        to, seconds);
}

bool Graphic::hitTest(engine::Vec2 p) const {
    const auto& t = transform();
    // Testing in local space keeps the check right for rotated or scaled rectangles.
    const engine::Vec2 local = t.localToWorld().inverse().apply(p);
    if (!t.localRect().contains(local))
        return false;
    // Starts at the parent, so a mask on this very object does not limit its own hits.
    for (const engine::Transform* a = t.parent(); a; a = a->parent())
        if (a->gameObject().getComponent<RectMask2D>() &&
            !Canvas::screenRect(a->gameObject()).contains(p))
            return false;
    return true;
}

Canvas* Graphic::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

void Graphic::copySettingsFrom(const engine::Component& prototype) {
    const auto& p = static_cast<const Graphic&>(prototype);
    color = p.color;
    raycastTarget = p.raycastTarget;
}

}  // namespace ui

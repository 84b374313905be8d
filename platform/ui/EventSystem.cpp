/*
 * Replays the engine's queued input events in order each time the Input hook fires. A press looks
 * up separate press, click and drag targets from the graphic hit upwards, and keeps them as weak
 * handles until the release. Moves in between may turn the press into a drag, which gives up the
 * click. Focus outlives the release and decides where text and keys go until a later press changes
 * it.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace ui {

namespace {
// Climbs from the object through its parents and returns the nearest one with a live component of
// the Handler type. A null start gives nullptr, so a raycast that missed can be passed straight
// in.
template <class Handler>
engine::GameObject* handlerObject(engine::GameObject* from) {
    for (engine::Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (!c->destroyed() && dynamic_cast<Handler*>(c.get()))
                return &t->gameObject();
    return nullptr;
}

template <class Handler, class Fn>
void send(const std::weak_ptr<engine::GameObject>& target, Fn fn) {
    auto o = target.lock();
    if (!o || o->destroyed())
        return;
    // Iterates over a copy because a handler may add or remove components. The destroyed check
    // comes just before each call, so a component that an earlier handler destroyed is skipped.
    const auto comps = o->components();
    for (auto& c : comps)
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && !c->destroyed())
            fn(*h);
}

std::weak_ptr<engine::GameObject> weak(engine::GameObject* o) {
    return o ? o->handle() : engine::Ref<engine::GameObject>{};
}
}  // namespace

EventSystem::EventSystem(engine::Engine& engine) : engine_(engine) {
    engine_.addHook(engine::Engine::Hook::Input, [this] { process(); });
}

engine::GameObject* EventSystem::raycast(engine::Vec2 p) const {
    engine::GameObject* top = nullptr;
    Canvas::walk(engine_, [&](Graphic& g, const engine::Rect& clip) {
        // The last match wins, so this relies on the walk going from back to front.
        if (g.raycastTarget && clip.contains(p) && g.hitTest(p))
            top = &g.gameObject();
    });
    return top;
}

void EventSystem::process() {
    for (const auto& e : engine_.input().events()) {
        switch (e.type) {
            case engine::InputEvent::Type::PointerDown:
                down(e.position);
                break;
            case engine::InputEvent::Type::PointerMove:
                move(e.position);
                break;
            case engine::InputEvent::Type::PointerUp:
                up(e.position);
                break;
            case engine::InputEvent::Type::Text:
                send<InputField>(focused_, [&](InputField& f) { f.type(e.text); });
                break;
            case engine::InputEvent::Type::KeyDown:
                if (e.key == engine::Key::Backspace)
                    send<InputField>(focused_, [](InputField& f) { f.backspace(); });
                if (e.key == engine::Key::Return)
                    send<InputField>(focused_, [](InputField& f) {
                        if (f.multiLine)
                            f.type("\n");
                        else
                            f.endEdit();
                    });
                break;
            default:
                break;
        }
    }
}

void EventSystem::down(engine::Vec2 p) {
    held_ = true;
    data_ = {};
    data_.position = data_.pressPosition = p;
    engine::GameObject* hit = raycast(p);
    downTarget_ = weak(handlerObject<PointerDownHandler>(hit));
    clickTarget_ = weak(handlerObject<PointerClickHandler>(hit));
    dragTarget_ = weak(handlerObject<DragHandler>(hit));
    data_.pressed = clickTarget_.lock().get();

    // A press anywhere else ends the edit of the focused field.
    auto clickObject = clickTarget_.lock();
    auto focusedObject = focused_.lock();
    // Compares click targets rather than the graphics hit, so a press on a child graphic inside
    // the field keeps its edit going.
    if (focusedObject && focusedObject != clickObject)
        send<InputField>(focused_, [](InputField& f) { f.endEdit(); });
    focused_.reset();
    if (clickObject && clickObject->getComponent<InputField>())
        focused_ = clickTarget_;

    send<PointerDownHandler>(downTarget_, [&](PointerDownHandler& h) { h.onPointerDown(data_); });
}

void EventSystem::move(engine::Vec2 p) {
    if (!held_)
        return;
    // The position advances even below the threshold, so a drag begins with only the latest step
    // as its delta. With a threshold of 10, a press at (0,0) then a move to (6,0) does nothing; a
    // move on to (6,8) is 10 away and begins the drag with delta (0,8).
    data_.delta = p - data_.position;
    data_.position = p;
    if (!data_.dragging) {
        const engine::Vec2 d = p - data_.pressPosition;
        if (std::hypot(d.x, d.y) < dragThreshold || dragTarget_.expired())
            return;
        data_.dragging = true;
        clickTarget_.reset();  // a drag is not a click
        send<DragHandler>(dragTarget_, [&](DragHandler& h) { h.onBeginDrag(data_); });
    }
    send<DragHandler>(dragTarget_, [&](DragHandler& h) { h.onDrag(data_); });
}

void EventSystem::up(engine::Vec2 p) {
    if (!held_)
        return;
    // A release at a new position counts as a move first, so it can still start a drag and cancel
    // the click.
    if (p.x != data_.position.x || p.y != data_.position.y)
        move(p);
    held_ = false;
    data_.position = p;
    send<PointerUpHandler>(downTarget_, [&](PointerUpHandler& h) { h.onPointerUp(data_); });
    if (data_.dragging)
        send<DragHandler>(dragTarget_, [&](DragHandler& h) { h.onEndDrag(data_); });
    auto click = clickTarget_.lock();
    // The release must resolve to the same click object as the press. Pressing a button's label
    // and releasing on its background still clicks, as both lead up to the button.
    if (click && handlerObject<PointerClickHandler>(raycast(p)) == click.get()) {
        send<PointerClickHandler>(clickTarget_,
                                  [&](PointerClickHandler& h) { h.onPointerClick(data_); });
    }
    downTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();
}

}  // namespace ui

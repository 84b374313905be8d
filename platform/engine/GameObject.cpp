/*
 * Walks the transform chain upwards for hierarchy state and paths, and hands activation changes
 * and new components on to the engine. An object is active in the hierarchy only while its own
 * flag and those of its ancestors are set. Prototypes change flags and gain components without
 * these engine calls.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, uint64_t order)
    : engine_(engine), name_(std::move(name)), order_(order), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_)
            return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == active_ || destroyed_)
        return;
    const bool parentActive =
        !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    // The flag is cleared after deactivate and set before activate, so activeInHierarchy still
    // holds when either call begins. Under an inactive parent only the flag changes.
    if (!active && parentActive && !prototype_)
        engine_.deactivate(*this);
    active_ = active;
    if (active && parentActive && !prototype_)
        engine_.activate(*this);
}

std::string GameObject::path() const {
    std::string out = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        out = t->gameObject().name() + "/" + out;
    return out;
}

GameObject* GameObject::find(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->gameObject() : nullptr;
}

void GameObject::attach(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(c);
    if (!prototype_)
        engine_.registerComponent(*c);
}

}  // namespace engine

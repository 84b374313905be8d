/*
 * Forwards a component's requests to the engine of its game object, which keeps the timers and
 * routines and runs the enable callbacks. The forwarding calls go through owner_, so the component
 * must be attached first; isActiveAndEnabled and setEnabled also cope with a null owner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

Engine& Component::engine() const {
    return owner_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (on == enabled_ || destroyed_)
        return;
    enabled_ = on;
    // The flag is already stored, so a later activation of the object picks it up.
    if (!owner_ || owner_->prototype_ || !owner_->activeInHierarchy())
        return;
    if (on)
        engine().awakeAndEnable(*this);
    else
        engine().disableComponent(*this);
}

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
    engine().addTimer(*this, name, delay, 0, std::move(fn));
}

void Component::invokeRepeating(const std::string& name, float delay, float period,
                                std::function<void()> fn) {
    engine().addTimer(*this, name, delay, period, std::move(fn));
}

void Component::cancelInvoke(const std::string& name) {
    // The engine takes the name by pointer because null there means every timer of this component;
    // routines work the same way.
    engine().cancelTimers(*this, &name);
}

void Component::cancelInvoke() {
    engine().cancelTimers(*this, nullptr);
}

bool Component::isInvoking(const std::string& name) const {
    return engine().hasTimer(*this, name);
}

void Component::startRoutine(Routine routine, const std::string& name) {
    engine().startRoutine(*this, std::move(routine), name);
}

void Component::stopRoutine(const std::string& name) {
    engine().stopRoutines(*this, &name);
}

void Component::stopAllRoutines() {
    engine().stopRoutines(*this, nullptr);
}

}  // namespace engine

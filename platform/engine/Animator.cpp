/*
 * Runs a small state machine whose states each pose the object through a clip. Enabling the
 * component registers it with the engine and enters the default state; after that each tick either
 * follows one trigger or advances the current clip. Every state change goes through enter(), which
 * restarts the clock and poses the object at time 0 at once. The controller is shared and only
 * read here, while state, time and triggers belong to the animator.
 */
#include "platform/engine/Animator.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

AnimatorController& AnimatorController::addState(const std::string& name, AnimationClip clip,
                                                 const std::string& next) {
    states_[name] = {std::move(clip), next};
    // The first named state becomes the default unless one was already set.
    if (default_.empty())
        default_ = name;
    return *this;
}

AnimatorController& AnimatorController::addTransition(const std::string& from,
                                                      const std::string& trigger,
                                                      const std::string& to) {
    transitions_[{from, trigger}] = to;
    return *this;
}

const AnimatorController::State* AnimatorController::state(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

std::string AnimatorController::target(const std::string& from, const std::string& trigger) const {
    // A transition from this very state wins over one from any state.
    if (auto it = transitions_.find({from, trigger}); it != transitions_.end())
        return it->second;
    if (auto it = transitions_.find({"", trigger}); it != transitions_.end())
        return it->second;
    return {};
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    // While disabled, entering is left to onEnable().
    if (controller_ && isActiveAndEnabled())
        enter(controller_->defaultState());
}

void Animator::play(const std::string& state) {
    if (controller_ && controller_->state(state))
        enter(state);
}

// Callers must have a controller set, as it is used here unchecked.
void Animator::enter(const std::string& state) {
    state_ = state;
    time_ = 0;
    if (const auto* s = controller_->state(state); s && s->clip.sample)
        s->clip.sample(gameObject(), 0);
}

void Animator::onEnable() {
    engine().registerAnimator(this);
    if (controller_)
        enter(controller_->defaultState());
}

void Animator::onDisable() {
    engine().unregisterAnimator(this);
}

void Animator::tick(float dt) {
    if (!controller_)
        return;
    // Triggers are tried in name order, not the order they were set, and at most one is used per
    // tick. One that leads nowhere from this state stays set for later ticks.
    for (auto it = triggers_.begin(); it != triggers_.end(); ++it) {
        const std::string to = controller_->target(state_, *it);
        if (!to.empty() && controller_->state(to)) {
            triggers_.erase(it);
            enter(to);
            // The new state was just posed at 0, so its clock starts with the next tick.
            return;
        }
    }
    const auto* s = controller_->state(state_);
    if (!s)
        return;
    time_ += dt * speed;
    const AnimationClip& clip = s->clip;
    float t = time_;
    // A clip of length 0 never ends, and its time just grows. With length 2 and time 5, a looping
    // clip is sampled at 1.
    if (clip.length > 0 && time_ >= clip.length) {
        if (clip.loop) {
            t = std::fmod(time_, clip.length);
        } else {
            // The last pose is shown exactly at the end: at length 1, a step from 0.9 to 1.1
            // samples 1. The extra 0.1 is not carried into the next state; without a next state,
            // the end pose is sampled again each tick.
            t = clip.length;
            if (clip.sample)
                clip.sample(gameObject(), t);
            if (!s->next.empty() && controller_->state(s->next))
                enter(s->next);
            return;
        }
    }
    if (clip.sample)
        clip.sample(gameObject(), t);
}

}  // namespace engine

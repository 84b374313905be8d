#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/Component.h"

namespace engine {

// One animation: a function that poses the object at a time in seconds.
struct AnimationClip {
    float length = 0;
    bool loop = false;
    std::function<void(GameObject&, float seconds)> sample;
};

// States, their clips and the triggers that move between them; scene data, shared by all
// animators that play it.
class AnimatorController {
  public:
    // `next` is entered when a non-looping clip has played to its end.
    AnimatorController& addState(const std::string& name, AnimationClip clip,
                                 const std::string& next = {});
    // from "" is any state.
    AnimatorController& addTransition(const std::string& from, const std::string& trigger,
                                      const std::string& to);
    AnimatorController& setDefault(const std::string& name) {
        default_ = name;
        return *this;
    }

    struct State {
        AnimationClip clip;
        std::string next;
    };
    const State* state(const std::string& name) const;
    const std::string& defaultState() const { return default_; }
    // The state a trigger leads to from a state, or "" when it leads nowhere.
    std::string target(const std::string& from, const std::string& trigger) const;

  private:
    std::map<std::string, State> states_;
    std::map<std::pair<std::string, std::string>, std::string> transitions_;
    std::string default_;
};

// Plays an AnimatorController on its object. Set triggers wait until a transition uses them.
class Animator : public Component {
  public:
    void setController(std::shared_ptr<const AnimatorController> c);
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    // Bool parameters, read by the controller's clips; unset ones read false.
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const {
        const auto found = bools_.find(name);
        return found != bools_.end() && found->second;
    }
    void play(const std::string& state);
    const std::string& currentState() const { return state_; }
    bool isInState(const std::string& name) const { return state_ == name; }
    float stateTime() const { return time_; }
    float speed = 1;

    // Called by the engine in the animation phase of each frame.
    void tick(float dt);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void enter(const std::string& state);
    std::shared_ptr<const AnimatorController> controller_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::string state_;
    float time_ = 0;
};

}  // namespace engine

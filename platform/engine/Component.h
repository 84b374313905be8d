#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Transform;

// Base of every behaviour attached to a GameObject. The engine calls the protected
// callbacks in the frame order described in Engine.h.
class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    uint64_t creationOrder() const { return order_; }

    // Named timers: call fn after delay seconds (and then every period seconds).
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    void invokeRepeating(const std::string& name, float delay, float period,
                         std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    // Routines run from here until their first wait, then once per frame as they ask.
    void startRoutine(Routine routine, const std::string& name = {});
    void stopRoutine(const std::string& name);
    void stopAllRoutines();

    // Copies the settings a template carries (see Engine::instantiate); called on each
    // component of a new copy with the matching component of the template's prototype.
    virtual void copySettingsFrom(const Component& /*prototype*/) {}

    // Handle for code that may outlive this component (null once it is destroyed).
    template <class T = Component>
    Ref<T> handle() {
        return std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

  protected:
    friend class Engine;
    friend class GameObject;
    friend class PhysicsWorld;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerStay(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    GameObject* owner_ = nullptr;
    uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable is owed
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

// A scene component that exists once per scene. Each new component of the type takes over
// Instance (no duplicate check); the reference is cleared, and the object destroyed, when the
// app quits. A destroyed component reads as none.
template <class T>
class StaticInstance : public engine::Component {
  public:
    static T* Instance() {
        auto c = slot().lock();
        return c && !c->destroyed() ? static_cast<T*>(c.get()) : nullptr;
    }
    static void SetInstance(T* value) {
        slot() =
            value ? value->template handle<engine::Component>() : engine::Ref<engine::Component>{};
    }
    // Tests start without an instance.
    static void ResetForTests() { slot().reset(); }

  protected:
    // Subclasses that override the creation handler call it first.
    void awake() override { SetInstance(static_cast<T*>(this)); }
    void onApplicationQuit() override {
        SetInstance(nullptr);
        engine().destroy(gameObject());
    }

  private:
    static std::weak_ptr<engine::Component>& slot() {
        static std::weak_ptr<engine::Component> value;
        return value;
    }
};

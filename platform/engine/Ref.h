#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/Invariant.h"

namespace engine {

// A handle to a scene object or component that may be destroyed while the holder lives on:
// a reply, a timer, a tween or a button's listener. `get()` answers null once the target is
// destroyed, even while something else still keeps its memory, so a late callback does nothing
// instead of working on a dead object. Targets are GameObject and Component types (anything with
// `destroyed()`), reached through their `handle()`.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                        // NOLINT
    Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}  // NOLINT: a handle is a handle
    // The handle of a live object (null: no target); an object the engine does not own has none.
    Ref(T* target)  // NOLINT
        : target_(target != nullptr ? std::static_pointer_cast<T>(target->weak_from_this().lock())
                                    : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target_(other.weak()) {}  // NOLINT

    // The target while it lives, else null. Valid until the end of the frame at least, since the
    // engine frees objects only there.
    T* get() const { return lock().get(); }
    // Shares the target while it lives, else null.
    std::shared_ptr<T> lock() const {
        std::shared_ptr<T> target = target_.lock();
        if (target && target->destroyed()) {
            return nullptr;
        }
        return target;
    }
    // For use right after a check that the target lives.
    T* operator->() const {
        T* target = get();
        SR_ASSERT(target != nullptr, "a handle is used after its target was destroyed");
        return target;
    }
    bool expired() const { return get() == nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { target_.reset(); }

    const std::weak_ptr<T>& weak() const { return target_; }
    // Code written against plain weak pointers keeps working; the destroyed check then lies
    // with the holder.
    operator std::weak_ptr<T>() const { return target_; }  // NOLINT

  private:
    std::weak_ptr<T> target_;
};

}  // namespace engine

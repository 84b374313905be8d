#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace ui {

// A list of actions run in order, as the UI's click and value events are.
template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;
    void addListener(Fn fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void invoke(Args... args) const {
        const auto copy = listeners_;  // a listener may change the list
        for (auto& fn : copy)
            fn(args...);
    }

  private:
    std::vector<Fn> listeners_;
};

// Base of the controls a user can operate.
class Selectable : public engine::Component {
  public:
    bool interactable = true;
    bool usable() const { return interactable && isActiveAndEnabled(); }
};

class Button : public Selectable, public PointerClickHandler {
  public:
    Event<> onClick;
    void onPointerClick(PointerEventData& e) override;
};

}  // namespace ui

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Manager/EventData.h"

// The handler chain of one event type. Handlers keep their identity across copies, so a
// component removes the handler it added by passing the same EventHandler again.
class DelegateEvent {
  public:
    class EventHandler {
      public:
        EventHandler() = default;  // none
        explicit EventHandler(std::function<void(const EventData&)> fn)
            : fn_(std::make_shared<const std::function<void(const EventData&)>>(std::move(fn))) {}
        explicit operator bool() const { return fn_ && *fn_; }
        bool operator==(const EventHandler& other) const { return fn_ == other.fn_; }
        void operator()(const EventData& data) const { (*fn_)(data); }

      private:
        std::shared_ptr<const std::function<void(const EventData&)>> fn_;
    };

    DelegateEvent();

    // Appends handler; a none handler adds nothing.
    void AddListener(const EventHandler& handler);
    // Removes the last occurrence of handler.
    void RemoveListener(const EventHandler& handler);
    // Runs the handlers in the order they were added, over the chain as it was when the event
    // was raised: handlers added or removed by a handler take effect from the next event.
    void Handle(const EventData& data) const;
    bool empty() const;

  private:
    using Chain = std::vector<EventHandler>;
    // A new chain replaces the old one by compare-and-swap, so concurrent changes are not lost.
    void update(const std::function<void(Chain&)>& change);

    std::atomic<std::shared_ptr<const Chain>> eventHandle;
};

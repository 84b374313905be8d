/*
 * Keeps an immutable handler chain behind an atomic shared pointer. Adding and removing publish a
 * changed copy, while Handle walks the snapshot it loaded, so a handler can alter the chain
 * mid-run without invalidating the iteration.
 */
#include "foundation/Manager/DelegateEvent.h"

#include <algorithm>

DelegateEvent::DelegateEvent() : eventHandle(std::make_shared<const Chain>()) {}

void DelegateEvent::update(const std::function<void(Chain&)>& change) {
    std::shared_ptr<const Chain> seen = eventHandle.load();
    while (true) {
        auto next = std::make_shared<Chain>(*seen);
        // A failed exchange reloads seen and runs change again on a fresh copy, so change must
        // touch nothing but the chain it is given.
        change(*next);
        if (eventHandle.compare_exchange_weak(seen, std::shared_ptr<const Chain>(std::move(next))))
            return;
    }
}

void DelegateEvent::AddListener(const EventHandler& handler) {
    if (!handler)
        return;
    update([&](Chain& chain) { chain.push_back(handler); });
}

void DelegateEvent::RemoveListener(const EventHandler& handler) {
    update([&](Chain& chain) {
        auto last = std::find(chain.rbegin(), chain.rend(), handler);
        // A reverse iterator's base lies one past its element, hence the std::next.
        if (last != chain.rend())
            chain.erase(std::next(last).base());
    });
}

bool DelegateEvent::empty() const {
    return eventHandle.load()->empty();
}

void DelegateEvent::Handle(const EventData& data) const {
    const std::shared_ptr<const Chain> snapshot = eventHandle.load();
    for (const EventHandler& handler : *snapshot)
        handler(data);
}

/*
 * Routes each event to the handler chain of its type through one static map. Entries are created
 * by the first listener, and an event whose type has no entry or an empty chain is dropped.
 */
#include "foundation/Manager/EventManager.h"

std::map<EventType, std::shared_ptr<DelegateEvent>>& EventManager::eventTypeListeners() {
    static std::map<EventType, std::shared_ptr<DelegateEvent>> map;
    return map;
}

void EventManager::AddEventListener(EventType type, const EventHandler& handler) {
    auto& entry = eventTypeListeners()[type];
    if (!entry)
        entry = std::make_shared<DelegateEvent>();
    entry->AddListener(handler);
}

void EventManager::RemoveEventListener(EventType type, const EventHandler& handler) {
    // Returning here keeps a none handler from reaching the erase below, which would drop the
    // type's entry.
    if (!handler)
        return;
    auto& map = eventTypeListeners();
    auto it = map.find(type);
    if (it == map.end())
        return;
    if (!it->second->empty())
        it->second->RemoveListener(handler);
    map.erase(it);
}

void EventManager::RemoveEventListener() {
    eventTypeListeners().clear();
}

void EventManager::TriggerEvent(EventType type, std::any data) {
    auto& map = eventTypeListeners();
    auto it = map.find(type);
    if (it == map.end() || it->second->empty())
        return;
    // Held here: a handler may remove the entry from the map while the chain runs.
    const std::shared_ptr<DelegateEvent> entry = it->second;
    // Runs on the caller's stack, so TriggerEvent returns only after the last handler has
    // finished.
    entry->Handle(EventData{type, std::move(data)});
}

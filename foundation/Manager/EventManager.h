#pragma once

#include <any>
#include <map>
#include <memory>

#include "foundation/Manager/DelegateEvent.h"

// The synchronous bus of a practice scene, main thread only. Components add their handlers
// when they start and remove them when they are destroyed; removing any handler of a type drops
// the type's whole entry, so every other handler of that type goes with it until components add
// theirs again.
class EventManager {
  public:
    using EventHandler = DelegateEvent::EventHandler;

    static void AddEventListener(EventType type, const EventHandler& handler);
    static void RemoveEventListener(EventType type, const EventHandler& handler);
    // Drops every entry.
    static void RemoveEventListener();
    static void TriggerEvent(EventType type, std::any data = {});

  private:
    static std::map<EventType, std::shared_ptr<DelegateEvent>>& eventTypeListeners();
};

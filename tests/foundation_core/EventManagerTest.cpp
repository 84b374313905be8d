/*
 * Checks how the event manager keeps a chain of handlers for an event type and runs it. Handlers
 * made by recorder() append a name to calls, so one vector shows which of them ran, how often and
 * in what order. The manager is reached through static functions and its chains outlast a test
 * body, so they are cleared after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Manager/EventManager.h"

namespace {

class EventBus : public ::testing::Test {
  protected:
    // The handlers hold a pointer to the fixture; one left registered could be called by a later
    // test after this fixture is gone.
    void TearDown() override { EventManager::RemoveEventListener(); }

    EventManager::EventHandler recorder(const std::string& name) {
        return EventManager::EventHandler(
            [this, name](const EventData&) { calls.push_back(name); });
    }
    std::vector<std::string> calls;
};

TEST_F(EventBus, HandlersRunInOrderWithThePayload) {
    std::string payload;
    EventManager::AddEventListener(EventType::ShowKeyBoard88, recorder("a"));
    EventManager::AddEventListener(EventType::ShowKeyBoard88,
                                   EventManager::EventHandler([&](const EventData& e) {
                                       EXPECT_EQ(e.type, EventType::ShowKeyBoard88);
                                       // any_cast needs the exact type and throws on another,
                                       // which is why the event below is sent with a std::string
                                       // and not a bare literal.
                                       payload = std::any_cast<std::string>(e.data);
                                       calls.push_back("b");
                                   }));
    EventManager::TriggerEvent(EventType::ShowKeyBoard88, std::string("C4|E4"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(payload, "C4|E4");
    // This type has no handlers, so calls stays at two entries.
    EventManager::TriggerEvent(EventType::HiddenKeyBoard88, std::string(""));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventBus, RemovingOneHandlerDropsEveryHandlerOfItsType) {
    const auto a = recorder("a");
    EventManager::AddEventListener(EventType::ClearSingle, a);
    EventManager::AddEventListener(EventType::ClearSingle, recorder("b"));
    EventManager::AddEventListener(EventType::RightNoteSingle, recorder("other type"));
    // Only a is passed, yet b goes as well: a caller that removes its own handler silences every
    // other listener of that type.
    EventManager::RemoveEventListener(EventType::ClearSingle, a);
    EventManager::TriggerEvent(EventType::ClearSingle);
    EventManager::TriggerEvent(EventType::RightNoteSingle);
    EXPECT_EQ(calls, (std::vector<std::string>{"other type"}));
}

TEST_F(EventBus, RemovingAHandlerNeverAddedStillDropsTheType) {
    EventManager::AddEventListener(EventType::ClearSingle, recorder("a"));
    // The stranger matches nothing in the chain and the type is still dropped, so what counts is
    // that the handler is not empty.
    EventManager::RemoveEventListener(EventType::ClearSingle, recorder("stranger"));
    EventManager::TriggerEvent(EventType::ClearSingle);
    EXPECT_TRUE(calls.empty());
    // an empty handler removes nothing
    EventManager::AddEventListener(EventType::ClearSingle, recorder("b"));
    EventManager::RemoveEventListener(EventType::ClearSingle, EventManager::EventHandler{});
    EventManager::TriggerEvent(EventType::ClearSingle);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(EventBus, NoneHandlerMakesTheEntryButRunsNothing) {
    // The empty handler must neither be called nor get in the way of one added later, so the two
    // events record a single "a".
    EventManager::AddEventListener(EventType::StaveScore, EventManager::EventHandler{});
    EventManager::TriggerEvent(EventType::StaveScore);
    EventManager::AddEventListener(EventType::StaveScore, recorder("a"));
    EventManager::TriggerEvent(EventType::StaveScore);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventBus, HandlerAddedTwiceRunsTwice) {
    const auto a = recorder("a");
    EventManager::AddEventListener(EventType::ErrorNoteSingle, a);
    EventManager::AddEventListener(EventType::ErrorNoteSingle, a);
    EventManager::TriggerEvent(EventType::ErrorNoteSingle);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
}

// A handler that changes the chain while an event runs: the event goes on over the chain it
// started with, and the change shows from the next event.
TEST_F(EventBus, DispatchRunsOverASnapshotOfTheChain) {
    // Both handlers are locals declared before the lambdas that capture them by reference, so they
    // are still alive when the events run.
    const auto late = recorder("late");
    const auto b = recorder("b");
    EventManager::AddEventListener(
        EventType::ShowScoreText, EventManager::EventHandler([&](const EventData&) {
            calls.push_back("a");
            EventManager::AddEventListener(EventType::ShowScoreText, late);
        }));
    EventManager::AddEventListener(EventType::ShowScoreText, b);
    EventManager::TriggerEvent(EventType::ShowScoreText);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    EventManager::AddEventListener(
        EventType::ShowTransitionBox, EventManager::EventHandler([&](const EventData&) {
            calls.push_back("remover");
            // This drops the whole type, the running remover included. b still runs in this event,
            // and the next event finds no handler at all.
            EventManager::RemoveEventListener(EventType::ShowTransitionBox, b);
        }));
    EventManager::AddEventListener(EventType::ShowTransitionBox, b);
    EventManager::TriggerEvent(EventType::ShowTransitionBox, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b"}));
    calls.clear();
    EventManager::TriggerEvent(EventType::ShowTransitionBox, 5);
    EXPECT_TRUE(calls.empty());
}

}  // namespace

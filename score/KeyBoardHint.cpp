/*
 * Joins the two hint-keyboard events to a mode's handlers and moves and colours the keyboard
 * itself. Listen wraps each handler so that it receives plain note names instead of event data,
 * and keeps the wrapped handlers, because Stop has to pass the same ones back for removal. Slide
 * uses none of this state.
 */
#include "score/KeyBoardHint.h"

#include <any>
#include <utility>

#include "foundation/Manager/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "score/KBInit88.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kShownY = -345;
constexpr float kHiddenY = -2000;

// The pointer form of any_cast gives null for a payload of another type instead of throwing, so
// such an event, or one with no payload, counts as an empty list of names.
std::string NoteNames(const EventData& data) {
    if (const auto* text = std::any_cast<std::string>(&data.data)) {
        return *text;
    }
    return {};
}

}  // namespace

void KeyBoardHint::Listen(Handler onShow, Handler onHidden) {
    showHandler_ = DelegateEvent::EventHandler(
        [onShow = std::move(onShow)](const EventData& data) { onShow(NoteNames(data)); });
    hiddenHandler_ = DelegateEvent::EventHandler(
        [onHidden = std::move(onHidden)](const EventData& data) { onHidden(NoteNames(data)); });
    EventManager::AddEventListener(EventType::ShowKeyBoard88, showHandler_);
    EventManager::AddEventListener(EventType::HiddenKeyBoard88, hiddenHandler_);
}

void KeyBoardHint::Stop() {
    EventManager::RemoveEventListener(EventType::ShowKeyBoard88, showHandler_);
    EventManager::RemoveEventListener(EventType::HiddenKeyBoard88, hiddenHandler_);
    // Removing drops every handler of the type, so a second Stop must not remove again.
    showHandler_ = {};
    hiddenHandler_ = {};
}

void KeyBoardHint::Slide(engine::GameObject& keyboard, const std::string& names, bool show) {
    // The parent is what moves, with its local x and z set to 0; a keyboard without a parent stays
    // put but is still coloured.
    if (engine::Transform* slide = keyboard.transform().parent()) {
        keyboard.engine().tweens().moveLocal(*slide, {0, show ? kShownY : kHiddenY, 0},
                                             kSlideSeconds);
    }
    if (auto* keys = keyboard.getComponent<KBInit88>()) {
        keys->ShowKeyBoard(names, show);
    }
}

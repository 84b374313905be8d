/*
 * Instantiates popup templates, hands them the opener's callback and message, and opens them under
 * the canvas found at start. Both open methods end in Show; the one for the main popup also
 * reports an event for the popups listed in a table.
 */
#include "foundation/Manager/PopupOpener.h"

#include <array>
#include <string_view>

#include "foundation/Manager/Popup.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace {
struct PopupEvent {
    std::string_view popup, key, value;
};
// Matched against the instantiated object's full name, "(Clone)" included; a popup that is not
// listed opens without an event.
constexpr std::array<PopupEvent, 4> kPopupEvents{{
    {"SingleHelpPopup(Clone)", "single", "打开单音说明"},
    {"SettingsSingleScenePopup(Clone)", "single", "打开单音设置"},
    {"PausePopup(Clone)", "single", "打开单音暂停"},
    {"RhythmHelpPopup(Clone)", "rhythm", "节奏说明打开"},
}};
}  // namespace

void PopupOpener::start() {
    if (engine::GameObject* canvas = engine().find("Canvas"))
        if (auto* c = canvas->getComponent<ui::Canvas>())
            m_canvas = c->handle<ui::Canvas>();
}

void PopupOpener::OpenPopup() {
    engine::GameObject* popup = engine().instantiate(popupMatrice);
    // A template that yields no object opens nothing and reports nothing.
    if (!popup)
        return;
    for (const PopupEvent& e : kPopupEvents)
        if (popup->name() == e.popup)
            StatlyManager::Event(std::string(e.key), std::string(e.value));
    Show(*popup);
}

void PopupOpener::OpenComfirmPopup() {
    if (engine::GameObject* popup = engine().instantiate(confirmMatrice))
        Show(*popup);
}

void PopupOpener::Show(engine::GameObject& popup) {
    popup.setActive(true);
    // Zero scale hides the popup until its own opening brings it up, as PopupControlScale::Open
    // does with its tweens.
    popup.transform().setLocalScale({0, 0, 0});
    if (auto canvas = m_canvas.lock())
        popup.transform().setParent(&canvas->transform(), false);
    if (auto* component = popup.getComponent<Popup>()) {
        // Set before Open, so that an override of Open can already read both.
        component->callBack = callBack;
        component->message = message;
        component->Open();
    }
}

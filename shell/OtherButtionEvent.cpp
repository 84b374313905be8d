/*
 * Turns button presses into an event report, a popup opening, the end of the application or a
 * stored consent. A handler that finds no toggle, opener or popup leaves out the step that needs
 * it.
 */
#include "shell/OtherButtionEvent.h"

#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"

void OtherButtionEvent::reportIfOn(const char* label) {
    const auto* toggle = gameObject().getComponentInChildren<ui::Toggle>(true);
    if (toggle && toggle->isOn()) {
        StatlyManager::Event("single", label);
    }
}

void OtherButtionEvent::selectRealPiano() {
    reportIfOn(kRealPiano);
}

void OtherButtionEvent::selectVirtualPinao() {
    reportIfOn(kVirtualPiano);
}

void OtherButtionEvent::OpenPopupSetPauseBool() {
    auto* opener = gameObject().getComponent<PopupOpener>();
    if (!opener) {
        return;
    }
    // The flag is cleared on the template before the popup opens, and nothing here sets it back
    // afterwards.
    if (engine::GameObject* popup = engine().prototype(opener->popupMatrice)) {
        if (auto* p = popup->getComponent<Popup>()) {
            p->setIsPauseBool = false;
        }
    }
    opener->OpenPopup();
}

void OtherButtionEvent::ExitApplication() {
    engine().quit();
}

void OtherButtionEvent::AgreeUserAgreement() {
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_STRING_OTHER_AGREE_USER_AGREEMENT,
                                           1);
    // The consent is stored before the popup is looked for, so it is kept even when the parent has
    // no popup or no callback.
    engine::Transform* parent = transform().parent();
    auto* popup = parent ? parent->gameObject().getComponent<Popup>() : nullptr;
    if (popup && popup->callBack) {
        popup->callBack(true, "");
    }
}

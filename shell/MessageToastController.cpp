#include "shell/MessageToastController.h"

#include "platform/engine/GameObject.h"
#include "shell/PopupLayout.h"

void MessageToastController::setToastText(const std::string& text) {
    PopupLayout::SetText(toastText, text);
}

void MessageToastController::closeToast() {
    invoke("setActiveFalse", 0.2f, [this] { setActiveFalse(); });
}

void MessageToastController::setActiveFalse() {
    gameObject().setActive(false);
}

/*
 * Opens a practice mode's scene, or shows a timed toast when the engine does not have that scene.
 * The same test, available(), decides the lock icon at start and the action on a press.
 */
#include "shell/HomeModeButton.h"

#include "foundation/Manager/SceneOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/HomeView.h"
#include "shell/MessageToastController.h"

bool HomeModeButton::available() const {
    const auto* opener = gameObject().getComponent<SceneOpener>();
    // An object without an opener counts as not available, which lets OnClick use the opener
    // without a null test.
    return opener && engine().hasScene(opener->scene);
}

void HomeModeButton::start() {
    if (auto lock = lockIcon.lock()) {
        lock->setActive(!available());
    }
}

void HomeModeButton::OnClick() {
    if (!available()) {
        showComingSoon();
        return;
    }
    // The fade's overlay takes the presses that follow, so this changes the scene once.
    gameObject().getComponent<SceneOpener>()->OpenScene();
}

void HomeModeButton::showComingSoon() {
    HomeView* view = HomeView::Instance();
    auto toast = view ? view->messageToast.lock() : nullptr;
    if (!toast) {
        return;
    }
    toast->gameObject().setActive(true);
    toast->setToastText(kComingSoon);
    // Restarts the countdown: with presses at 0 and 1.5 seconds the toast closes at 3.5, not at 2.
    cancelInvoke("closeToast");
    invoke("closeToast", kToastSeconds, [weak = view->messageToast] {
        if (auto t = weak.lock()) {
            t->closeToast();
        }
    });
}

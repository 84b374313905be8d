/*
 * Turns the screen upright, then fills the loading bar on a repeating timer and opens the next
 * scene when it is full. The bar follows a plain counter, not the progress of any work.
 */
#include "shell/TheFirstSceneSceneController.h"

#include "foundation/Manager/SceneOpener.h"
#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Controls.h"
#include "shell/AppVersionText.h"
#include "shell/PopupLayout.h"

namespace {
constexpr int kFull = 100;
}

void TheFirstSceneSceneController::awake() {
    if (device::Screen* screen = platform::Services::current().screen) {
        screen->setOrientation(device::Screen::Orientation::Portrait);
    }
}

void TheFirstSceneSceneController::start() {
    if (auto* opener = gameObject().getComponent<SceneOpener>()) {
        sceneOpen = opener->handle<SceneOpener>();
    }
    PopupLayout::SetText(versionScenob, AppVersionText::Label());
    time = 0;
    if (auto bar = loadingBar.lock()) {
        bar->setValue(0, false);
    }
    // Starts after 1 second and repeats every 0.02, so the bar fills in about 2 seconds.
    invokeRepeating("setLoadingBarValue", 1, 0.02f, [this] { setLoadingBarValue(); });
}

void TheFirstSceneSceneController::setLoadingBarValue() {
    if (auto bar = loadingBar.lock()) {
        bar->setValue(static_cast<float>(time), false);
    }
    ++time;
    // The bar is drawn before the count goes up, so 100 has been shown when time reaches 101 and
    // the timer stops.
    if (time <= kFull) {
        return;
    }
    // The name must match the one given to invokeRepeating(); otherwise the scene would be opened
    // again on the next tick.
    cancelInvoke("setLoadingBarValue");
    if (auto opener = sceneOpen.lock()) {
        opener->OpenScene();
    }
}

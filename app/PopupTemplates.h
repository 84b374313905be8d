#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// The shell's popup contents as themed object templates, for any scene's PopupOpener.

// Popups grow from nothing when they open and shrink away when they close.
void addPopupAnimator(engine::GameObject& popup);

// The message popup under `name`: a card with a title, a text and Yes and No, read by its
// MountConfirmPopup when it opens. Its root object is named "MessagePopup".
void registerMessagePopup(engine::Engine& engine, const std::string& name);

// The speech-bubble toast under MessageToastController::kTemplate: a text, a pointer arrow
// below it and a close button. Callers size and place it.
void registerMessageToast(engine::Engine& engine);

}  // namespace app

#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine
class Popup;

namespace app {

// The shell's popup contents as themed object templates, for any scene's PopupOpener.

// What every popup template starts from: a root object with the Popup frame and the open and
// close animation, holding the themed card.
struct PopupFrame {
    engine::GameObject& root;
    engine::Transform& card;  // the card ("Window/Panel") with its "Title"
    Popup& popup;
};
PopupFrame makePopupFrame(engine::Engine& engine, const std::string& name, const std::string& title,
                          engine::Vec2 size);

// The message popup under `name`: a card with a title, a text and Yes and No, read by its
// MountConfirmPopup when it opens. Its root object is named "MessagePopup".
void registerMessagePopup(engine::Engine& engine, const std::string& name);

// The speech-bubble toast under MessageToastController::kTemplate: a text, a pointer arrow
// below it and a close button. Callers size and place it.
void registerMessageToast(engine::Engine& engine);

}  // namespace app

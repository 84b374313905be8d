#pragma once

#include <functional>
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

// The hint toast under MessageToastController::kTemplate: a dark card with a text and an arrow
// at its top right corner pointing up at what it speaks of; a tap on it closes it.
void registerPointerToast(engine::Engine& engine);
// Shows the scene's toast template under `canvas`: its centre `at`, with or without its arrow.
// Nothing once the canvas is gone.
using ToastShower = std::function<void(const std::string& text, engine::Vec3 at, bool arrow)>;
ToastShower pointerToastShower(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace app

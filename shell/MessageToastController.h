#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

// A speech-bubble toast over a practice scene, with an optional pointer arrow; it stays until
// its close button hides it.
class MessageToastController : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Matrices/KidSkin/MessageToast";

    std::weak_ptr<engine::GameObject> toastText;
    std::weak_ptr<engine::GameObject> toastArrow;

    void setToastText(const std::string& text);
    // Hides the toast 0.2 s later.
    void closeToast();
    void setActiveFalse();
};

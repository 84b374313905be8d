#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class InputField;
}

// A one-line text input with a title, a placeholder or a preset value, Yes and No. Yes hands
// the typed text to the opener's callback; an empty text opens a notice instead.
class InputPopup : public engine::Component {
  public:
    bool yesShow = true;
    bool noShow = true;
    std::string titleText;
    // The placeholder shown while the field is empty.
    std::string contentText;
    // Put into the field when not empty.
    std::string inputValue;
    std::weak_ptr<engine::GameObject> NoButton, YesButton, TitleText, placeHolder, inputText;
    std::weak_ptr<ui::InputField> inputField;

    void yesButtionClick();
    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void start() override;
};

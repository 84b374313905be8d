#pragma once

#include "platform/engine/Component.h"

// Handlers that scene buttons bind to.
class OtherButtionEvent : public engine::Component {
  public:
    static constexpr const char* kRealPiano = "选择真实钢琴";
    static constexpr const char* kVirtualPiano = "选择虚拟钢琴";

    // Report the choice when the toggle among this object's children is on.
    void selectRealPiano();
    void selectVirtualPinao();
    // Opens the popup of the opener on this object, whose closing leaves a paused Single run
    // paused.
    void OpenPopupSetPauseBool();
    void ExitApplication();
    // Records that the user accepted the agreement and answers the popup on the parent.
    void AgreeUserAgreement();

  private:
    void reportIfOn(const char* label);
};

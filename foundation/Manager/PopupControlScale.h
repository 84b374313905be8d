#pragma once

#include "foundation/Manager/Popup.h"

// A popup that scales itself in and out, fitted so that its main panel never exceeds the
// canvas height. It leaves the music and the Single pause flag alone.
class PopupControlScale : public Popup {
  public:
    // The popup's main panel; its height decides the fitting scale.
    engine::Ref<engine::GameObject> popupShadow;

    void Open() override;
    void Close() override;
    // 1, or canvas height / panel height when the panel is taller than the canvas.
    float FittingScale() const;
};

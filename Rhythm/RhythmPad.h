#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

// A tap pad: acts the moment the pointer goes down on it, as a drum pad does, not on release.
class RhythmPad : public engine::Component, public ui::PointerDownHandler {
  public:
    ui::Event<> onDown;
    void onPointerDown(ui::PointerEventData&) override { onDown.invoke(); }
};

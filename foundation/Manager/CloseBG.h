#pragma once

#include "platform/engine/Component.h"

// A full-screen click catcher behind a scaled popup; its click closes that popup.
class CloseBG : public engine::Component {
  public:
    engine::Ref<engine::GameObject> closeObject;

    // Bound to its click: closes closeObject's PopupControlScale.
    void closeMyself();

  protected:
    void start() override;
};

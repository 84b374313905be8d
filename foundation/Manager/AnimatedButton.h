#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace engine {
class Animator;
}

// A button that plays its "Pressed" animation on a press and runs its click actions 0.1 s
// later, so the animation shows before the click takes effect.
class AnimatedButton : public engine::Component, public ui::PointerDownHandler {
  public:
    bool interactable = true;
    ui::Event<> onClick;

    void Press();
    void onPointerDown(ui::PointerEventData& e) override;

  protected:
    void start() override;

  private:
    engine::Animator* m_animator = nullptr;
};

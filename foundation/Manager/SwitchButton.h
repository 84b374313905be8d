#pragma once

#include <string>

#include "platform/engine/Component.h"

class SpriteSwapper;

// A toggle button that switches sound effects or music. It starts from the stored switch (off
// when never stored) and shows its off sprite then.
class SwitchButton : public engine::Component {
  public:
    // Flips the switch, applies and stores it (the sprite is swapped by the button's own
    // SpriteSwapper binding).
    void Toggle();
    // Flips the state and the sprite only, when a slider changed the switch.
    void ToggleSprite();
    bool on() const { return m_on; }

  protected:
    explicit SwitchButton(std::string key) : key_(std::move(key)) {}
    void start() override;
    virtual void applyVolume(bool on) = 0;

  private:
    const std::string key_;
    SpriteSwapper* m_spriteSwapper = nullptr;
    bool m_on = false;
};

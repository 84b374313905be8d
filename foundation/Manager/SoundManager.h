#pragma once

#include "foundation/Manager/SwitchSlider.h"

// The sound-effects slider: listener volume slider value x 0.5, stored as "sound_on".
class SoundManager : public SwitchSlider {
  public:
    SoundManager();
    void SwitchSound() { Switch(); }

  protected:
    void applyVolume(float value) override;
    void toggleButtonSprite(engine::GameObject& button) override;
};

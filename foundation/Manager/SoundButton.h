#pragma once

#include "foundation/Manager/SwitchButton.h"

// The sound-effects toggle: listener volume 0.5 on, 0 off, stored as "sound_on".
class SoundButton : public SwitchButton {
  public:
    SoundButton();

  protected:
    void applyVolume(bool on) override;
};

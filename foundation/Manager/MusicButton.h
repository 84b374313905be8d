#pragma once

#include "foundation/Manager/SwitchButton.h"

// The music toggle: background music volume 0.1 on, 0 off, stored as "music_on".
class MusicButton : public SwitchButton {
  public:
    MusicButton();

  protected:
    void applyVolume(bool on) override;
};

#pragma once

#include "foundation/Manager/SwitchSlider.h"

// The music slider: background music volume slider value x 0.1, stored as "music_on".
class MusicManager : public SwitchSlider {
  public:
    MusicManager();
    void SwitchMusic() { Switch(); }

  protected:
    void applyVolume(float value) override;
    void toggleButtonSprite(engine::GameObject& button) override;
};

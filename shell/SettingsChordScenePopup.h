#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}
class CommonParams;

// The Chord scene's settings: answer by tapping the chord names or by playing the chord, and
// the music and sound switches. Confirming stores them and starts the scene again.
class SettingsChordScenePopup : public engine::Component {
  public:
    std::weak_ptr<engine::GameObject> sliderMusic, sliderSounds;
    std::weak_ptr<engine::GameObject> radio1, radio2;  // chord names, real instrument
    CommonParams* _commonParams;

    SettingsChordScenePopup();
    void confirmPopup();

  protected:
    void start() override;
};

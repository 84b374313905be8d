#pragma once

#include <memory>

#include "platform/engine/Component.h"

class SceneOpener;
namespace ui {
class Slider;
}

// The first scene: shows the app's version and fills the loading bar from 0 to 100, then
// opens the home scene through the scene opener on the same object.
class TheFirstSceneSceneController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> versionScenob;
    engine::Ref<ui::Slider> loadingBar;
    int time = 0;

    void setLoadingBarValue();

  protected:
    void awake() override;
    void start() override;

  private:
    engine::Ref<SceneOpener> sceneOpen;
};

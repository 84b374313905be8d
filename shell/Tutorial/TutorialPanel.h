#pragma once

#include <memory>

#include "shell/Tutorial/BasePanel.h"

namespace engine {
class GameObject;
class Tween;
}  // namespace engine
class CircleTutorialController;
class RectTutorialController;

// The overlay that shows one tutorial step: the dimmed screen with the target cut out, a
// bouncing finger pointing at it, and the guide's dialog above or below it.
class TutorialPanel : public BasePanel {
  public:
    static TutorialPanel* Instance();

    int curtid = 0;
    std::weak_ptr<engine::GameObject> canvas, dimed, fingerBox, leftAvatarSprite, rightAvatarSprite,
        tutorialDialog, displayText, leftArrow, rightArrow, nextBox;
    std::weak_ptr<CircleTutorialController> circleMask;
    std::weak_ptr<RectTutorialController> rectMask;

    void Init() override;
    void Hide() override;
    void ShowTutorialById(int tid);
    void ClickNext();
    void setAvatarLeft();
    void setAvatarRight();

  private:
    void fadeLoop(const std::weak_ptr<engine::GameObject>& object, float alpha);

    std::weak_ptr<engine::Tween> fingerMove_;
};

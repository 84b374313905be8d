#pragma once

#include <memory>
#include <string>

#include "foundation/Util/StaticInstance.h"

namespace engine {
class GameObject;
}

// Shows a practice mode's tutorial chain once per installation, and the home chain on demand.
class TutorialInfoController : public StaticInstance<TutorialInfoController> {
  public:
    std::weak_ptr<engine::GameObject> tutorialPanel;

    void SongTutorial();
    void RhythmTutorial();
    void SingleTutorial();
    void TestTutorial();

  private:
    void showOnce(const std::string& flag, int firstStep);
    void show(int firstStep);
};

#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// Changes to another scene through a fade of a coloured overlay; optionally on the back key.
class SceneOpener : public engine::Component {
  public:
    std::string scene = "<Insert scene name>";
    float duration = 1;
    engine::Color color{0, 0, 0, 1};
    bool checkBackKey = false;

    virtual void OpenScene();
    // OpenScene without the checkBackKey test.
    void BackKey() { OpenScene(); }

  protected:
    void update() override;
};

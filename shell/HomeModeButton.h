#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

// A practice mode's button on the home scene. It opens the mode's scene (through the scene
// opener on the same object) when this build has that scene; a mode not built yet wears a
// lock, and its button only shows the toast "即将开放".
class HomeModeButton : public engine::Component {
  public:
    static constexpr const char* kComingSoon = "即将开放";
    static constexpr float kToastSeconds = 2;

    engine::Ref<engine::GameObject> lockIcon;

    bool available() const;
    void OnClick();

  protected:
    void start() override;

  private:
    void showComingSoon();
};

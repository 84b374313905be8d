#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Slider;
}

// A slider that switches sound effects or music: it starts at the stored switch (on when never
// stored), and Switch (which the scene binds to the slider) applies the value, stores it and
// flips the sprite of the scene's matching toggle button.
class SwitchSlider : public engine::Component {
  public:
    void Switch();
    ui::Slider* slider() const { return slider_; }
    engine::GameObject* button() const { return button_.lock().get(); }

  protected:
    SwitchSlider(std::string key, std::string buttonPath)
        : key_(std::move(key)), buttonPath_(std::move(buttonPath)) {}
    void start() override;
    virtual void applyVolume(float value) = 0;
    virtual void toggleButtonSprite(engine::GameObject& button) = 0;

  private:
    const std::string key_;
    const std::string buttonPath_;
    ui::Slider* slider_ = nullptr;
    std::weak_ptr<engine::GameObject> button_;
};

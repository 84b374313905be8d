#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

// The Single scene's settings: input source (on-screen keyboard or real instrument), fall
// speed, level up to the highest unlocked one, music and sounds. Confirming stores them and
// starts the scene again.
class SettingsSingleScenePopup : public engine::Component {
  public:
    static constexpr const char* kMusicTitle = "提示";
    static constexpr const char* kMusicText =
        "为了更好的识音，使用实体钢琴时\n必须关闭背景\"音乐\"哦。";

    std::weak_ptr<engine::GameObject> speedText, levelText, amountText;
    // Sliders; the music and sound sliders carry their switch components.
    std::weak_ptr<engine::GameObject> sliderSpeed, sliderLevel, sliderAmount, sliderMusic,
        sliderSounds;
    std::weak_ptr<engine::GameObject> radio1, radio2;  // keyboard, real instrument
    std::weak_ptr<engine::GameObject> option2Text, option2Image;
    std::array<std::weak_ptr<engine::GameObject>, 4> musicalInstrumentIconList;

    void changeSliderSpeed();
    void changeSliderLevel();
    void changeSliderAmount();
    void changeRadio2();
    void confirmPopup();

  protected:
    void start() override;
};

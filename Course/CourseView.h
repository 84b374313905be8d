#pragma once

#include <memory>
#include <string>

#include "foundation/Util/StaticInstance.h"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}
namespace audio {
class AudioSourceComponent;
}

// The Course scene's widgets, set by the scene builder; the controller fills them. It does
// nothing of its own when it starts.
class CourseView : public StaticInstance<CourseView> {
  public:
    std::weak_ptr<engine::GameObject> playButton;
    // Carries the popup opener of the course list.
    std::weak_ptr<engine::GameObject> showItemCourseButton;
    std::weak_ptr<ui::Text> courseNameText;
    std::weak_ptr<ui::Text> statusText;
    std::weak_ptr<ui::Text> currentText;
    // Its parent is the message box.
    std::weak_ptr<ui::Text> countDownNumberText;
    std::weak_ptr<engine::GameObject> keyBoard88;
    std::weak_ptr<ui::Text> titleText;
    std::weak_ptr<engine::GameObject> firework;
    std::weak_ptr<engine::GameObject> parentObject;
    std::weak_ptr<audio::AudioSourceComponent> backgroundAudioSource;
    // The beat click.
    std::weak_ptr<audio::AudioSourceComponent> audioSource0;

    // Finds the click (the first audio source of this object) and the background music.
    void Init();
    void UpdateCourseNameText(const std::string& value);
    void UpdateCurrentText(const std::string& value);
    void UpdateStatusText(const std::string& value);
    void StartBGAudio();
    void StopBGAudio();
};

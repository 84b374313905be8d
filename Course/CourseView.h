#pragma once

#include <memory>
#include <string>

#include "foundation/Util/StaticInstance.h"
#include "score/ScoreSceneWidgets.h"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}

// The Course scene's widgets, set by the scene builder; the controller fills them. It does
// nothing of its own when it starts.
class CourseView : public StaticInstance<CourseView>, public ScoreSceneWidgets {
  public:
    // Carries the popup opener of the course list.
    std::weak_ptr<engine::GameObject> showItemCourseButton;
    std::weak_ptr<ui::Text> courseNameText;

    // Finds the click (the first audio source of this object) and the background music.
    void Init();
    void UpdateCourseNameText(const std::string& value);
    void UpdateCurrentText(const std::string& value);
    void UpdateStatusText(const std::string& value);
    void StartBGAudio();
    void StopBGAudio();
};

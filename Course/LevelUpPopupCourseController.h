#pragma once

#include <memory>
#include <string>

#include "score/BaseLevelUpPopupController.h"

// The Course result: the course's name, stars at 60, 75 and 90 percent of the course's notes
// right, the accuracy and the practice time; no sound and no next button.
class LevelUpPopupCourseController : public BaseLevelUpPopupController {
  public:
    std::weak_ptr<engine::GameObject> SuccessText, StudyTimeText;
    std::string currentSongName;

  protected:
    void start() override;
};

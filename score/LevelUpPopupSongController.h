#pragma once

#include <memory>
#include <string>

#include "score/BaseLevelUpPopupController.h"

// The Song result: the song's name, stars at 60, 75 and 90 percent, the score and the time;
// no sound and no next button.
class LevelUpPopupSongController : public BaseLevelUpPopupController {
  public:
    std::weak_ptr<engine::GameObject> SuccessText, StudyTimeText;
    std::string currentSongName;

  protected:
    void start() override;
};

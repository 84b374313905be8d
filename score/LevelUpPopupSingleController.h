#pragma once

#include <memory>

#include "score/BaseLevelUpPopupController.h"

class SingleDrillModel;

// The single-note result: stars by the right answers against the level's three thresholds.
// A passed level unlocks the next one of the instrument and, on the piano, may offer the
// children's song that goes with the new level.
class LevelUpPopupSingleController : public BaseLevelUpPopupController {
  public:
    SingleDrillModel* singleModel;
    std::weak_ptr<engine::GameObject> bestComboAmountText, yourScoreAmountText, closeButton,
        nextButtonText, nextChildButtonText, nextButton, songButton, songButtonText;

    LevelUpPopupSingleController();

    void nextButtonClick();
    void songButtonClick();

  protected:
    void start() override;

  private:
    // Saves the next level as the current one and raises the highest level to it.
    void UnlockNextLevel();
    // Shows the song button when the piano's new level has a children's song.
    void OfferSong();
};

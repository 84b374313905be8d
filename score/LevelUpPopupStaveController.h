#pragma once

#include <memory>
#include <string>

#include "score/BaseLevelUpPopupController.h"

// The Stave result: exam accuracy against the threshold T, stars at T, T + 10 and T + 20.
// A failed exam restarts the practice from the next and the close button; a passed one goes on
// to the next level from both.
class LevelUpPopupStaveController : public BaseLevelUpPopupController {
  public:
    std::weak_ptr<engine::GameObject> SuccessText, StudyTimeText, ExamNotPass, closeButton,
        nextButtonText, nextChildButtonText, nextButton, songButton, songButtonText;
    std::string currentLevel;

    void nextButtonClick();
    void closeButtonClick() override;

  protected:
    void start() override;

    // The outcome of the popup's run, by the run counters.
    virtual ResultPopupRules::Outcome Outcome() const;
    // Fills the texts after the headline and the stars.
    virtual void ShowNumbers();
};

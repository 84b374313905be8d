#pragma once

#include <memory>

#include "score/LevelUpPopupStaveController.h"

// The Chord result: stars at T - 10, T + 5 and T + 16, and the display fails only below
// T - 10, while its buttons restart the practice below T, as the Stave popup's do.
class LevelUpPopupChordController : public LevelUpPopupStaveController {
  public:
    std::weak_ptr<engine::GameObject> correctAmountText, scoreAmountText, comboAmountText,
        timeAmountText;

  protected:
    ResultPopupRules::Outcome Outcome() const override;
    void ShowNumbers() override;
};

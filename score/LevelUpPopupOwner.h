#pragma once

// What a result popup asks of the mode controller it sits under: practise the same level
// again at once, or go on to the next level.
class LevelUpPopupOwner {
  public:
    virtual void RestartPractice() = 0;
    virtual void rightButton() = 0;

  protected:
    ~LevelUpPopupOwner() = default;
};

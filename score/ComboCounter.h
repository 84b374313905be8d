#pragma once

// The combo and score arithmetic of the combo counters: right answers that follow each other
// within comboExpiredTime seconds form a combo, and each adds the combo rule's points times a
// factor to the score.
class ComboCounter {
  public:
    float comboExpiredTime = 2;
    float lastHitTime = 0;
    int comboCount = 0;
    int score = 0;
    float toScore = 0;

    // A right answer at engine time `now`: continues or restarts the combo, keeping the best
    // combo of the run in `bestCombo`. True when the combo went on.
    bool Hit(float now, int& bestCombo);
    // Adds factor x the points of the current combo (nothing beyond the rule's last row) and
    // gives the points added, 0 when none.
    int Roll(int factor);
    void Break() { comboCount = 0; }
    void Clear();
};

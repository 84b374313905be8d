#pragma once

#include <any>

#include "score/ScoreComboController.h"

class SingleDrillModel;

// The combo and score counter of the single-note drill: each right answer is worth the combo
// rule's points once, counted into the drill's right and wrong totals. From the reward combo
// (ten by default) on, the score texts and the reward background take over from the combo bar,
// driven through events.
class ScoreComboSingleController : public ScoreComboController {
  public:
    // What the score texts are given for a right answer within the reward combo.
    struct ScoreTextData {
        std::any rightNote;  // the payload of the right answer's event
        int comboCount;
        float toScore;
        float oneScore;
    };

    SingleDrillModel* singleModel;
    float oneScore = 0;

    ScoreComboSingleController();

    void OnRightNoteScore(const EventData& data) override;
    void OnErrorNote(const EventData& data) override;
    void OnClear(const EventData& data) override;

  protected:
    bool CountdownPaused() const override;
    void OnComboExpired() override;

  private:
    void RollingScore();
};

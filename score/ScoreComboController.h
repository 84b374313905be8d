#pragma once

#include <memory>

#include "foundation/Manager/EventManager.h"
#include "platform/engine/Component.h"
#include "score/ComboCounter.h"

namespace engine {
class Animator;
class Tween;
}  // namespace engine
namespace ui {
class Image;
class Text;
}  // namespace ui

// The combo and score counter of the score modes: right answers from the judges (during the
// exam) within 2 s of each other form a combo worth three times the combo rule's points; the
// score rolls up on screen and the combo bar runs down until the combo expires.
class ScoreComboController : public engine::Component {
  public:
    std::weak_ptr<ui::Text> scoreText;
    std::weak_ptr<engine::Animator> comboAnim;
    std::weak_ptr<ui::Image> comboImg;
    std::weak_ptr<ui::Text> comboText;
    float animationTime = 2.5f;
    float fromScore = 0;

    int score() const { return counter_.score; }
    int comboCount() const { return counter_.comboCount; }
    float comboExpiredTime() const { return counter_.comboExpiredTime; }

    virtual void OnRightNoteScore(const EventData& data);
    virtual void OnErrorNote(const EventData& data);
    virtual void OnClear(const EventData& data);

  protected:
    void start() override;
    void onDestroy() override;

    // Adds factor x the points of the current combo, rolls the score display to the new score
    // and gives the points added.
    int RollingScore(int factor);
    // Starts the combo bar's countdown; a countdown already running hands over to it.
    void StartCountdown();
    // Shows the combo bar and its label with the current combo, or hides both.
    void ShowCombo(bool shown);
    // The run's score and combo back to zero.
    void ClearRun();
    // While true the countdown stands still and the combo cannot expire.
    virtual bool CountdownPaused() const { return false; }
    // Runs when the countdown ends a combo, before it is hidden.
    virtual void OnComboExpired() {}

    ComboCounter counter_;

  private:
    engine::Routine UpdateComboCore();

    EventManager::EventHandler onRight_, onError_, onClear_;
    // The roll of the score display towards its newest value.
    std::weak_ptr<engine::Tween> scoreRoll_;
};

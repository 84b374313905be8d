#pragma once

#include <memory>

#include "foundation/Manager/EventManager.h"
#include "platform/engine/Component.h"
#include "score/ComboCounter.h"

namespace engine {
class Animator;
}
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

    void OnRightNoteScore(const EventData& data);
    void OnErrorNote(const EventData& data);
    void OnClear(const EventData& data);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void RollingScore();
    engine::Routine UpdateComboCore();
    void ShowCombo(bool shown);

    ComboCounter counter_;
    EventManager::EventHandler onRight_, onError_, onClear_;
};

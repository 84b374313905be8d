#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Manager/EventManager.h"
#include "foundation/Util/StaticInstance.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}
class MeteorBoxController;

// The reward for a long combo: at the reward combo a second background slides in with its own
// score, meteors and another hit sound; each right answer then floats its points up to that
// score; every tenth combo from 20 on shows a banner; a wrong answer or an expired combo
// slides the background out again.
class SingleSecondBGController : public StaticInstance<SingleSecondBGController> {
  public:
    static constexpr const char* kHitEffect = "Matrices/Destroy Particle System";
    // Hit effects drift upward while the background is in.
    static constexpr float kRisingGravity = 300;

    std::weak_ptr<engine::GameObject> scoreValue;  // the background's score
    std::weak_ptr<engine::GameObject> comboValue;
    std::weak_ptr<engine::GameObject> topBarAnimator;
    std::weak_ptr<MeteorBoxController> meteorBoxController;
    std::weak_ptr<engine::GameObject> scoreAmountText;  // the scene's main score
    std::weak_ptr<engine::GameObject> secondBackground, secondBox;
    std::string increaseScoreBox;                            // template of the floating points
    std::weak_ptr<engine::GameObject> effectsTransitionBox;  // the combo banner
    std::vector<audio::ClipPtr> bubblePo;                    // 0 normal, 1 while in, 2 the entrance
    engine::Vec3 scoreTextVector{};
    std::vector<audio::ClipPtr> comboClip;  // index 0 for combo 20
    bool secondInBool = false;

    void OnSecondBGMoveIn(const EventData& data);
    void OnSecondBGMoveOut(const EventData& data);
    void OnShowScoreText(const EventData& data);
    void ShowTransitionBox(const EventData& data);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void setHitGravity(float gravity);
    void setCanvasClip(std::size_t index, bool play);
    engine::Routine entranceSound();

    std::weak_ptr<engine::GameObject> canvas, paragraph;
    EventManager::EventHandler onIn_, onOut_, onScore_, onBanner_;
};

#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/Util/StaticInstance.h"
#include "platform/audio/AudioClip.h"
#include "score/ResultPopupRules.h"

namespace render {
struct Sprite;
}
namespace engine {
class GameObject;
}

// The shared base of the result popups: headline, three stars, count-ups, the win or fail
// sound and the invitation to rate the app.
class BaseLevelUpPopupController : public StaticInstance<BaseLevelUpPopupController> {
  public:
    // The app's own page in the stores (a build setting).
    static constexpr const char* kAppPackage = "com.melvora.sightreader";

    std::weak_ptr<engine::GameObject> headlineText;
    bool isTwoStar = false;
    std::weak_ptr<engine::GameObject> star1, star2, star3;
    std::shared_ptr<const render::Sprite> starYellow;
    float animationTime = 2;
    float fromNumber = 0;
    std::weak_ptr<engine::GameObject> winOrFailSound;
    // Win clip, fail clip.
    std::array<audio::ClipPtr, 2> audios;
    std::weak_ptr<engine::GameObject> questionText;
    std::weak_ptr<engine::GameObject> positiveText;

    // Reloads the active scene.
    virtual void closeButtonClick();
    // Counts a number up in the text of textObject over animationTime, shown rounded to a
    // whole number and followed by otherContent; a text object gone meanwhile is skipped.
    void LerpoValue(float fromValue, float toValue, std::weak_ptr<engine::GameObject> textObject,
                    const std::string& otherContent = "");
    // The in-app review hook; it does nothing.
    void RequestStoreReview() {}
    void positiveTextClick();

  protected:
    // Lights the outcome's stars, shows positiveText when any is lit, and asks for the review
    // once per installation when the outcome is worth it.
    void ShowStars(const ResultPopupRules::Outcome& outcome);
    // Plays the win or the fail clip.
    void PlayOutcomeSound(bool failed);
    static void SetText(const std::weak_ptr<engine::GameObject>& object, const std::string& text);
    static void SetShown(const std::weak_ptr<engine::GameObject>& object, bool shown);
};

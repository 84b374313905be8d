/*
 * Supplies the steps a result popup is built from: counting numbers up, lighting stars, playing
 * the outcome's sound and reloading the scene on close. Scene objects are held weakly and looked
 * up at each use, so a missing one skips its step instead of failing. The review request also
 * depends on a flag in the cache, which outlasts the popup.
 */
#include "score/BaseLevelUpPopupController.h"

#include <fmt/format.h>

#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/Util/AndroidUtil.h"
#include "foundation/Util/NumberText.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void BaseLevelUpPopupController::closeButtonClick() {
    engine().loadScene(engine().activeSceneIndex());
}

void BaseLevelUpPopupController::LerpoValue(float fromValue, float toValue,
                                            std::weak_ptr<engine::GameObject> textObject,
                                            const std::string& otherContent) {
    // The callback holds only a weak reference, so a running count does not keep the text object
    // alive. A value of 86.7 with "%" as otherContent shows "87%".
    engine().tweens().value(
        fromValue, toValue, animationTime,
        [textObject, otherContent](float v) {
            SetText(
                textObject,
                fmt::format("{}{}", static_cast<long long>(NumberText::RoundHalfAwayFromZero(v, 0)),
                            otherContent));
        },
        &gameObject());
}

void BaseLevelUpPopupController::positiveTextClick() {
    AndroidUtil::Instance().RateToOther(kAppPackage);
}

void BaseLevelUpPopupController::ShowStars(const ResultPopupRules::Outcome& outcome) {
    const std::array<const std::weak_ptr<engine::GameObject>*, 3> stars{&star1, &star2, &star3};
    for (size_t i = 0; i < stars.size(); ++i) {
        auto star = stars[i]->lock();
        auto* image = star ? star->getComponent<ui::Image>() : nullptr;
        // Stars that are not lit keep the sprite they already have; nothing here sets one back.
        if (outcome.stars[i] && image)
            image->sprite = starYellow;
    }
    isTwoStar = outcome.isTwoStar;
    if (outcome.showPositive)
        SetShown(positiveText, true);
    CacheDataOther& flags = CacheDataOther::Instance();
    // The flag is stored before the request, so later worthy outcomes find it set and do not ask
    // again.
    if (outcome.reviewWorthy && flags.getCacheInt(CacheDataOther::MODEL_INT_STAVE_POSITIVE) == 0) {
        flags.setCacheInt(CacheDataOther::MODEL_INT_STAVE_POSITIVE, 1);
        RequestStoreReview();
    }
}

void BaseLevelUpPopupController::PlayOutcomeSound(bool failed) {
    auto holder = winOrFailSound.lock();
    auto* source = holder ? holder->getComponent<audio::AudioSourceComponent>() : nullptr;
    if (!source)
        return;
    // Both clips share one source, so the clip must be set before play.
    source->setClip(audios[failed ? 1 : 0]);
    source->play();
}

void BaseLevelUpPopupController::SetText(const std::weak_ptr<engine::GameObject>& object,
                                         const std::string& text) {
    // A destroyed object can still be locked while something else owns it, so both conditions are
    // checked.
    auto o = object.lock();
    if (!o || o->destroyed())
        return;
    if (auto* label = o->getComponentInChildren<ui::Text>(true))
        label->setText(text);
}

void BaseLevelUpPopupController::SetShown(const std::weak_ptr<engine::GameObject>& object,
                                          bool shown) {
    if (auto o = object.lock())
        o->setActive(shown);
}

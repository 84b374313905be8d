#include "Course/NoteCollisionCourse.h"

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"

const engine::Color NoteCollisionCourse::kHitColor{0 / 255.f, 254 / 255.f, 53 / 255.f, 200 / 255.f};
const engine::Color NoteCollisionCourse::kNormalColor{36 / 255.f, 36 / 255.f, 36 / 255.f, 1};

namespace {

engine::ValueTween<engine::Color>& ColorTo(engine::TweenManager& tweens, engine::GameObject& glyph,
                                           engine::Color end, float duration) {
    auto* text = glyph.getComponent<ui::Text>();
    const engine::Ref<ui::Text> weak = text ? text->handle<ui::Text>() : engine::Ref<ui::Text>{};
    return tweens.to<engine::Color>(
        &glyph,
        [weak] {
            auto t = weak.lock();
            return t ? t->color : engine::Color{};
        },
        [weak](engine::Color c) {
            if (auto t = weak.lock()) {
                t->color = c;
            }
        },
        end, duration);
}

}  // namespace

void NoteCollisionCourse::onTriggerEnter(engine::Collider2D& other) {
    if (IsEndLine()) {
        BaseCommonParamsFlow::Instance().songIsEnd = true;
        return;
    }
    BaseNoteCollisionFlow::onTriggerEnter(other);
}

void NoteCollisionCourse::onTriggerStay(engine::Collider2D& other) {
    if (!IsEndLine()) {
        BaseNoteCollisionFlow::onTriggerStay(other);
    }
}

void NoteCollisionCourse::fixedUpdate() {
    if (!IsEndLine()) {
        BaseNoteCollisionFlow::fixedUpdate();
    }
}

bool NoteCollisionCourse::errorOrRight() {
    return !isIn && errorTimer < kRightWithinCourse;
}

void NoteCollisionCourse::killTweens() {
    for (auto& weak : tweenList) {
        if (auto tween = weak.lock()) {
            tween->kill();
        }
    }
    tweenList.clear();
}

void NoteCollisionCourse::playStaveHitPS() {
    killTweens();
    engine::TweenManager& tweens = engine().tweens();
    for (const auto& weak : chordScenobList) {
        auto glyph = weak.lock();
        if (!glyph) {
            continue;
        }
        engine::Sequence& swell = tweens.sequence(glyph.get());
        swell.append(tweens.share(tweens.scale(glyph->transform(), kHitScale, kSwell)));
        swell.join(tweens.share(ColorTo(tweens, *glyph, kHitColor, kLightUp)));
        swell.append(tweens.share(tweens.scale(glyph->transform(), kNormalScale, kSwell)));
    }
}

engine::Routine NoteCollisionCourse::fadeGlyphs() {
    co_await engine::NextFrame{};
    engine::TweenManager& tweens = engine().tweens();
    for (const auto& weak : chordScenobList) {
        if (auto glyph = weak.lock()) {
            tweenList.push_back(tweens.share(ColorTo(tweens, *glyph, kNormalColor, kFade)));
        }
    }
}

void NoteCollisionCourse::onTriggerExit(engine::Collider2D& /*other*/) {
    if (IsEndLine()) {
        return;
    }
    startRoutine(fadeGlyphs());
    BaseCommonParamsFlow::Instance().AddAnswer(errorOrRight());
    isIn = false;
    isCheckPassNoteBool = false;
    CommonParams& common = CommonParams::Instance();
    (isTreble ? common.isUpPass : common.isDownPass) = true;
}

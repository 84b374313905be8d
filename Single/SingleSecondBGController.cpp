/*
 * Reacts to four events to run the combo reward: one brings the second background in, one takes it
 * out, one floats points up to its score and one shows a banner. start subscribes the handlers and
 * onDestroy removes them. Moving in prepares the score text, hit sound, gravity and flight target
 * that later score events use; moving out puts sound, gravity and panels back. Scene objects are
 * held weakly, and steps whose object is gone are skipped.
 */
#include "Single/SingleSecondBGController.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "Single/MeteorBoxController.h"
#include "Single/ScoreViewSingle.h"
#include "Single/SingleModel.h"
#include "Single/TimedRemoval.h"
#include "foundation/Util/NumberText.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/ScoreComboSingleController.h"

namespace {

constexpr engine::Vec3 kInPlace{0, 158, 90};
constexpr engine::Vec3 kOutPlace{0, 2771, 90};
constexpr float kBannerOut = 1616;

// Gives null when the object is gone or has no text. The pointer does not keep the object alive,
// so a callback that runs later should look it up again, as the score count below does.
ui::Text* TextOf(const std::weak_ptr<engine::GameObject>& object) {
    auto o = object.lock();
    return o ? o->getComponentInChildren<ui::Text>(true) : nullptr;
}

void PlayState(const std::weak_ptr<engine::GameObject>& object, const std::string& state) {
    if (auto o = object.lock()) {
        if (auto* animator = o->getComponent<engine::Animator>()) {
            animator->play(state);
        }
    }
}

}  // namespace

void SingleSecondBGController::start() {
    if (engine::GameObject* c = engine().find("Canvas")) {
        canvas = c->handle();
    }
    // The handlers are members because onDestroy has to pass the same ones to RemoveEventListener.
    // They capture this and so must not stay subscribed longer than the controller lives.
    onIn_ = EventManager::EventHandler([this](const EventData& d) { OnSecondBGMoveIn(d); });
    onOut_ = EventManager::EventHandler([this](const EventData& d) { OnSecondBGMoveOut(d); });
    onScore_ = EventManager::EventHandler([this](const EventData& d) { OnShowScoreText(d); });
    onBanner_ = EventManager::EventHandler([this](const EventData& d) { ShowTransitionBox(d); });
    EventManager::AddEventListener(EventType::SecondDGMoveIn, onIn_);
    EventManager::AddEventListener(EventType::SecondDGMoveOut, onOut_);
    EventManager::AddEventListener(EventType::ShowScoreText, onScore_);
    EventManager::AddEventListener(EventType::ShowTransitionBox, onBanner_);
}

void SingleSecondBGController::onDestroy() {
    EventManager::RemoveEventListener(EventType::SecondDGMoveIn, onIn_);
    EventManager::RemoveEventListener(EventType::SecondDGMoveOut, onOut_);
    EventManager::RemoveEventListener(EventType::ShowScoreText, onScore_);
    EventManager::RemoveEventListener(EventType::ShowTransitionBox, onBanner_);
}

// Changes the prototype rather than a single effect in the scene, so the value stays in force
// until the next call.
void SingleSecondBGController::setHitGravity(float gravity) {
    if (engine::GameObject* effect = engine().prototype(kHitEffect)) {
        if (auto* particles = effect->getComponent<engine::ParticleSystem>()) {
            particles->settings.gravity = gravity;
        }
    }
}

void SingleSecondBGController::setCanvasClip(std::size_t index, bool play) {
    auto c = canvas.lock();
    auto* source = c ? c->getComponent<audio::AudioSourceComponent>() : nullptr;
    if (!source || index >= bubblePo.size()) {
        return;
    }
    source->setClip(bubblePo[index]);
    if (play) {
        source->play();
    }
}

// Plays clip 2 once the current frame has ended, then half a second later selects clip 1 without
// playing it, so that the next play of this source uses that clip.
engine::Routine SingleSecondBGController::entranceSound() {
    setCanvasClip(2, false);
    co_await engine::EndOfFrame{};
    setCanvasClip(2, true);
    co_await engine::WaitSeconds{0.5f};
    setCanvasClip(1, false);
}

void SingleSecondBGController::OnSecondBGMoveIn(const EventData&) {
    // The background's score starts from the main score on display, because OnShowScoreText counts
    // on from the text it finds there.
    if (auto* value = TextOf(scoreValue)) {
        if (auto* amount = TextOf(scoreAmountText)) {
            value->setText(amount->text);
        }
    }
    if (engine::GameObject* area =
            engine().find(std::string("Canvas/") + ScoreViewSingle::kParagraph)) {
        paragraph = area->handle();
    }
    auto& tweens = engine().tweens();
    for (const auto* panel : {&secondBackground, &secondBox}) {
        if (auto o = panel->lock()) {
            tweens.moveLocal(o->transform(), kInPlace, 0.5f);
        }
    }
    if (engine::GameObject* particles = engine().find("Particle System")) {
        if (auto* system = particles->getComponent<engine::ParticleSystem>()) {
            system->stop(true);
        }
    }
    startRoutine(entranceSound(), "entranceSound");
    setHitGravity(kRisingGravity);
    PlayState(topBarAnimator, "Song");
    secondInBool = true;
    if (auto meteors = meteorBoxController.lock()) {
        meteors->MoveIn();
    }
    // The target of the floating points is measured once the panels have had their 0.5 seconds to
    // slide in; measured earlier, it would be a point on the way.
    invoke("setScoreTextVector", 0.5f, [this] {
        auto value = scoreValue.lock();
        auto c = canvas.lock();
        if (!value || !c) {
            return;
        }
        const engine::Vec3 world = value->transform().position();
        // The floating boxes are children of the canvas and move in its local space, so the world
        // position goes through the inverse of the canvas matrix.
        const engine::Vec2 local = c->transform().localToWorld().inverse().apply(world.xy());
        scoreTextVector = {local.x, local.y, 0};
    });
    SingleModel::Instance().isSecondBG = true;
}

void SingleSecondBGController::OnSecondBGMoveOut(const EventData&) {
    // A move-out with no move-in before it does nothing, so the event may be sent repeatedly.
    if (!secondInBool) {
        return;
    }
    SingleModel::Instance().isSecondBG = false;
    if (auto meteors = meteorBoxController.lock()) {
        meteors->MoveOut();
    }
    secondInBool = false;
    if (auto area = paragraph.lock()) {
        std::vector<ui::Graphic*> graphics;
        area->getComponentsInChildren<ui::Graphic>(graphics, true);
        // Graphics in the score area turn opaque black except the two kinds of bubble, which are
        // recognised by exact object name. Renaming those templates would turn their bubbles black
        // as well.
        for (ui::Graphic* graphic : graphics) {
            const std::string& name = graphic->gameObject().name();
            if (name != "HighBubbleST(Clone)" && name != "LowBubbleST(Clone)") {
                graphic->color = engine::Color{0, 0, 0, 1};
            }
        }
    }
    setCanvasClip(0, false);
    setHitGravity(0);
    for (engine::GameObject* star : engine().findAllWithTag(MeteorBoxController::kStarTag)) {
        engine().destroy(*star);
    }
    PlayState(topBarAnimator, "Drill");
    auto background = secondBackground.lock();
    auto box = secondBox.lock();
    if (background && box) {
        auto& tweens = engine().tweens();
        auto* image = background->getComponent<ui::Image>();
        // Without an image the tween still takes its full time, reading 1 and writing nothing, so
        // the sequence keeps its timing.
        const auto fade = [&tweens, background, image](float to, float seconds) {
            return tweens.share(tweens.to<float>(
                background.get(), [image] { return image ? image->color.a : 1.f; },
                [image](float a) {
                    if (image) {
                        image->color.a = a;
                    }
                },
                to, seconds));
        };
        // Three steps, 1.1 seconds in all. The background grows to 1.3 and fades while the box
        // leaves (0.5), the now transparent background moves out (0.5), and there it regains full
        // opacity and size (0.1), ready for the next move-in.
        auto& out = tweens.sequence(background.get());
        out.append(tweens.share(tweens.scale(background->transform(), {1.3f, 1.3f, 1}, 0.5f)))
            .join(fade(0, 0.5f))
            .join(tweens.share(tweens.moveLocal(box->transform(), kOutPlace, 0.5f)))
            .append(tweens.share(tweens.moveLocal(background->transform(), kOutPlace, 0.5f)))
            .append(fade(1, 0.1f))
            .join(tweens.share(tweens.scale(background->transform(), {1, 1, 1}, 0.1f)));
    }
    if (engine::GameObject* particles = engine().find("Particle System")) {
        if (auto* system = particles->getComponent<engine::ParticleSystem>()) {
            system->play();
        }
    }
}

void SingleSecondBGController::OnShowScoreText(const EventData& data) {
    // The pointer form of any_cast yields null for another type instead of throwing, so an event
    // with a different payload is ignored.
    const auto* payload = std::any_cast<ScoreComboSingleController::ScoreTextData>(&data.data);
    auto c = canvas.lock();
    if (!payload || !c) {
        return;
    }
    engine::Vec3 at{};
    // If rightNote holds no position, the points start around the canvas origin.
    if (const auto* p = std::any_cast<engine::Vec3>(&payload->rightNote)) {
        at = *p;
    }
    ui::Text* total = TextOf(scoreValue);
    // Counting starts from the text on display, or from 0 if that is not a number, and ends at
    // toScore. As toScore is a full total and not an increment, a start value read in the middle
    // of an earlier count does not shift the end.
    const float from =
        total ? static_cast<float>(NumberText::ParseInt(total->text).value_or(0)) : 0;
    const float to = std::nearbyint(payload->toScore);
    auto& tweens = engine().tweens();
    if (engine::GameObject* box = engine().instantiate(increaseScoreBox, &c->transform())) {
        box->transform().setLocalScale({1, 1, 1});
        box->transform().setLocalPosition({at.x, at.y - 50, at.z});
        engine::GameObject* label = box->find("Score Text");
        ui::Text* text = label ? label->getComponent<ui::Text>() : nullptr;
        if (text) {
            text->setText(fmt::format("+{}", std::nearbyint(payload->oneScore)));
            text->color.a = 0;
        }
        const auto fade = [&tweens, box, text](float alpha, float seconds) {
            return tweens.share(tweens.to<float>(
                box, [text] { return text ? text->color.a : 1.f; },
                [text](float a) {
                    if (text) {
                        text->color.a = a;
                    }
                },
                alpha, seconds));
        };
        auto& rise = tweens.sequence(box);
        rise.append(tweens.share(tweens.moveLocal(box->transform(), at, 0.2f))).join(fade(1, 0.2f));
        if (label) {
            rise.join(tweens.share(tweens.scale(label->transform(), 1.5f, 0.2f)));
        }
        rise.appendInterval(0.2f);
        // A zero vector means that the target has not been measured yet. The flight is then left
        // out, as the box would otherwise head for the canvas origin.
        const engine::Vec3 target = scoreTextVector;
        if (target.x * target.x + target.y * target.y + target.z * target.z >= 1e-10f) {
            rise.append(tweens.share(tweens.moveLocal(box->transform(), target, 0.1f)))
                .join(fade(0, 0.1f));
        }
        auto weakTotal = scoreValue;
        // Appended last, so the total moves only after the points have arrived. It is padded to
        // four digits: 85 shows as 0085, while 12345 keeps all its digits.
        rise.append(tweens.share(tweens.value(
            from, to, 0.2f,
            [weakTotal](float v) {
                if (auto* t = TextOf(weakTotal)) {
                    t->setText(fmt::format("{:04}", static_cast<int>(std::lround(v))));
                }
            },
            box)));
        // The sequence takes at most 0.2 + 0.2 + 0.1 + 0.2 = 0.7 seconds, so it is over well
        // before these 3 seconds are.
        box->addComponent<TimedRemoval>().seconds = 3;
    }
    if (auto combo = comboValue.lock()) {
        if (auto* text = combo->getComponentInChildren<ui::Text>(true)) {
            text->setText(std::to_string(payload->comboCount));
        }
        // Shrinks to half, overshoots to 1.3 and ends at 1, so the normal size is back after 0.3
        // seconds.
        auto& pulse = tweens.sequence(combo.get());
        for (const float s : {0.5f, 1.3f, 1.f}) {
            pulse.append(tweens.share(tweens.scale(combo->transform(), s, 0.1f)));
        }
    }
}

void SingleSecondBGController::ShowTransitionBox(const EventData& data) {
    const int* combo = std::any_cast<int>(&data.data);
    auto banner = effectsTransitionBox.lock();
    if (!combo || !banner) {
        return;
    }
    // Integer division maps 20 to 0, 25 also to 0 and 30 to 1; a combo of 10 gives -1, which the
    // range test below turns away.
    const int clip = *combo / 10 - 2;
    if (engine::GameObject* audioObject = banner->find("Audio")) {
        if (auto* source = audioObject->getComponent<audio::AudioSourceComponent>()) {
            // A combo beyond the clips (or before the first) has no banner sound.
            if (clip >= 0 && static_cast<std::size_t>(clip) < comboClip.size()) {
                source->setClip(comboClip[static_cast<std::size_t>(clip)]);
                source->play();
            }
        }
    }
    if (engine::GameObject* textObject = banner->find("Text")) {
        if (auto* text = textObject->getComponent<ui::Text>()) {
            text->setText("连接" + std::to_string(*combo) + "个了！");
        }
    }
    auto& tweens = engine().tweens();
    engine::Transform& t = banner->transform();
    // Only the height changes: x and z are kept from the current position.
    engine::Vec3 shown = t.localPosition();
    shown.y = 0;
    engine::Vec3 gone = shown;
    gone.y = kBannerOut;
    // Slide in, a short swell, one second on show, slide out: 0.3 + 0.2 + 0.05 + 1 + 0.3 = 1.85
    // seconds. The banner ends at kBannerOut, from where the next one slides in.
    auto& seq = tweens.sequence(banner.get());
    auto& in = tweens.moveLocal(t, shown, 0.3f);
    in.setEase(engine::Ease::OutQuad);
    seq.append(tweens.share(in))
        .append(tweens.share(tweens.scale(t, {1.1f, 1.1f, 1}, 0.2f)))
        .append(tweens.share(tweens.scale(t, {1, 1, 1}, 0.05f)))
        .appendInterval(1)
        .append(tweens.share(tweens.moveLocal(t, gone, 0.3f)));
}

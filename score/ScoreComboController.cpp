/*
 * Turns right, wrong and clear events into a score, a combo and their display. A right answer
 * passes through counter_.Hit, then shows the combo, rolls the score and starts a countdown; a
 * wrong answer or an empty bar breaks the combo. The handlers and the countdown routine share
 * counter_, and the routine notices a newer answer by the changed comboCount. Final score and best
 * combo are kept in BaseCommonParamsFlow, outside this component.
 */
#include "score/ScoreComboController.h"

#include <fmt/format.h>

#include "foundation/Util/NumberText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"

namespace {

constexpr const char* kCountdown = "UpdateComboCore";

}  // namespace

void ScoreComboController::start() {
    // The handlers are kept in members so that onDestroy can remove the same ones. They capture
    // this, so they must not stay registered after the component is gone. The calls are virtual,
    // so a subclass's override runs.
    onRight_ = EventManager::EventHandler([this](const EventData& d) { OnRightNoteScore(d); });
    onError_ = EventManager::EventHandler([this](const EventData& d) { OnErrorNote(d); });
    onClear_ = EventManager::EventHandler([this](const EventData& d) { OnClear(d); });
    EventManager::AddEventListener(EventType::RightNoteSingle, onRight_);
    EventManager::AddEventListener(EventType::ErrorNoteSingle, onError_);
    EventManager::AddEventListener(EventType::ClearSingle, onClear_);
    counter_.score = 0;
    counter_.comboCount = 0;
    ShowCombo(false);
}

void ScoreComboController::onDestroy() {
    // A handler is still empty when start never ran, and there is then nothing to remove.
    if (onRight_)
        EventManager::RemoveEventListener(EventType::RightNoteSingle, onRight_);
    if (onError_)
        EventManager::RemoveEventListener(EventType::ErrorNoteSingle, onError_);
    if (onClear_)
        EventManager::RemoveEventListener(EventType::ClearSingle, onClear_);
}

void ScoreComboController::OnRightNoteScore(const EventData&) {
    const auto now = static_cast<float>(engine().time().time);
    const bool goesOn = counter_.Hit(now, BaseCommonParamsFlow::Instance().comboNumber);
    // A new combo begins with a full bar, as the previous countdown may have left it partly
    // drained.
    if (!goesOn)
        if (auto img = comboImg.lock())
            img->setFillAmount(1);
    ShowCombo(true);
    RollingScore(3);
    StartCountdown();
}

int ScoreComboController::RollingScore(int factor) {
    // Read before Roll, so that the display rolls from the score as it stood before this answer.
    fromScore = static_cast<float>(counter_.score);
    const int points = counter_.Roll(factor);
    BaseCommonParamsFlow::Instance().levelFinalScore = static_cast<int>(counter_.toScore);
    // The tween's callback holds this weak copy and locks it at each step, so a label destroyed
    // during the roll is skipped.
    auto label = scoreText;
    // A roll still running would write its old target back over a newer one or a clear.
    if (auto running = scoreRoll_.lock()) {
        running->kill();
    }
    scoreRoll_ =
        engine()
            .tweens()
            .value(
                fromScore, counter_.toScore, animationTime,
                [label](float v) {
                    if (auto text = label.lock()) {
                        // Pads to four digits while rolling: a passing value of 36.4 shows as
                        // "0036".
                        text->setText(fmt::format(
                            "{:04d}", static_cast<int>(NumberText::RoundHalfAwayFromZero(v, 0))));
                    }
                },
                &gameObject())
            .weak_from_this();
    if (auto anim = comboAnim.lock())
        anim->setTrigger("Active");
    return points;
}

void ScoreComboController::StartCountdown() {
    startRoutine(UpdateComboCore(), kCountdown);
}

engine::Routine ScoreComboController::UpdateComboCore() {
    float percent = 1;
    // Remembers the combo this routine was started for, to tell later whether another answer came.
    const int combo = counter_.comboCount;
    while (percent > 0) {
        if (CountdownPaused()) {
            co_await engine::NextFrame{};
            // A pause does not count against the combo.
            counter_.lastHitTime = static_cast<float>(engine().time().time);
            continue;
        }
        if (counter_.comboCount != combo) {
            // Another answer came: one fresh bar replaces every running one.
            stopRoutine(kCountdown);
            StartCountdown();
            co_return;
        }
        // The bar loses the frame's share of the expiry time: with 2 s and a frame of 0.02 s that
        // is 0.01, so a full bar lasts about 100 frames.
        percent -= engine().time().deltaTime / counter_.comboExpiredTime;
        if (auto img = comboImg.lock())
            img->setFillAmount(percent);
        co_await engine::NextFrame{};
    }
    // The hook runs before Break, so an override still finds the combo in counter_.
    OnComboExpired();
    counter_.Break();
    ShowCombo(false);
}

void ScoreComboController::OnErrorNote(const EventData&) {
    counter_.Break();
    ShowCombo(false);
}

void ScoreComboController::OnClear(const EventData&) {
    ClearRun();
    // Reset here and not in ClearRun, so a subclass that calls only ClearRun keeps the study time.
    BaseCommonParamsFlow::Instance().studyUseTime = 0;
}

void ScoreComboController::ClearRun() {
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    flow.levelFinalScore = 0;
    flow.comboNumber = 0;
    // The roll is killed before the label is written, otherwise its next step would replace the
    // "0".
    if (auto roll = scoreRoll_.lock()) {
        roll->kill();
    }
    if (auto label = scoreText.lock())
        label->setText("0");
    counter_.Clear();
    ShowCombo(false);
}

void ScoreComboController::ShowCombo(bool shown) {
    if (auto img = comboImg.lock())
        img->gameObject().setActive(shown);
    if (auto label = comboText.lock()) {
        label->gameObject().setActive(shown);
        // The count is read at this moment, so callers update counter_ before they show the combo.
        if (shown)
            label->setText(fmt::format("连击 <color=orange>{}</color>", counter_.comboCount));
    }
}

/*
 * Adds the drill's totals and its reward stage to the combo counter. A right answer restarts the
 * countdown, then either carries the combo on, where its length chooses between the bar and the
 * score text event, or opens a new one with a full bar. A wrong answer and an expired combo both
 * send SecondDGMoveOut. The totals, the weight and the pause flag live in singleModel.
 */
#include "score/ScoreComboSingleController.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/SingleDrillModel.h"

// The model is not owned and is looked up once; the controller keeps this one even if the link
// later gives another.
ScoreComboSingleController::ScoreComboSingleController()
    : singleModel(&SingleDrillLink::current()) {}

void ScoreComboSingleController::OnRightNoteScore(const EventData& data) {
    const auto now = static_cast<float>(engine().time().time);
    int& bestCombo = BaseCommonParamsFlow::Instance().comboNumber;
    const bool goesOn = counter_.Hit(now, bestCombo);
    StartCountdown();
    if (goesOn) {
        // Comes before the events below, because ShowScoreText carries the toScore and oneScore it
        // sets.
        RollingScore();
        const int reward = singleModel->inSecondBGComboNumber;
        // Tests for equality, so going past the reward does not send it again. With a reward of
        // 10, a count of 9 shows the bar, 10 sends this and the score text, and 11 sends the score
        // text alone.
        if (counter_.comboCount == reward)
            EventManager::TriggerEvent(EventType::SecondDGMoveIn, std::string());
        if (counter_.comboCount < reward) {
            ShowCombo(true);
        } else {
            EventManager::TriggerEvent(
                EventType::ShowScoreText,
                ScoreTextData{data.data, counter_.comboCount, counter_.toScore, oneScore});
            ShowCombo(false);
        }
        // Holds at 20, 30, 40 and so on.
        if (counter_.comboCount >= 20 && counter_.comboCount % 10 == 0)
            EventManager::TriggerEvent(EventType::ShowTransitionBox, counter_.comboCount);
    } else {
        if (auto img = comboImg.lock())
            img->setFillAmount(1);
        ShowCombo(true);
        RollingScore();
    }
    singleModel->noteBegin = now;
    singleModel->errorComboNumber = 0;
    singleModel->isShowKBToast = false;
}

void ScoreComboSingleController::RollingScore() {
    // This overload hides the base's, so the call names the base class; the points it returns
    // become oneScore.
    oneScore =
        static_cast<float>(ScoreComboController::RollingScore(singleModel->rightNumberWeight));
    singleModel->rightNumber += 1;
    singleModel->errorComboNumber = 0;
}

void ScoreComboSingleController::OnErrorNote(const EventData& data) {
    singleModel->errorNumber += 1;
    // Counts wrong answers in a row, since a right answer sets it back to 0.
    singleModel->errorComboNumber += 1;
    ScoreComboController::OnErrorNote(data);
    EventManager::TriggerEvent(EventType::SecondDGMoveOut, std::string());
}

void ScoreComboSingleController::OnClear(const EventData&) {
    // The base's OnClear is not called, so studyUseTime keeps its value.
    ClearRun();
    singleModel->rightNumber = 0;
    singleModel->errorNumber = 0;
}

bool ScoreComboSingleController::CountdownPaused() const {
    return singleModel->isPause;
}

void ScoreComboSingleController::OnComboExpired() {
    EventManager::TriggerEvent(EventType::SecondDGMoveOut, std::string());
}

/*
 * Shows an exam result and leads the player on from it. start and both click handlers ask Outcome
 * afresh, so the run counters must stay unchanged while the popup is open. Derived popups change
 * the rating through Outcome and the figures through ShowNumbers.
 */
#include "score/LevelUpPopupStaveController.h"

#include "platform/engine/GameObject.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/LevelUpPopupOwner.h"

namespace {

LevelUpPopupOwner* OwnerOf(const engine::GameObject& popup) {
    const engine::Transform* parent = popup.transform().parent();
    return parent ? parent->gameObject().getComponent<LevelUpPopupOwner>() : nullptr;
}

}  // namespace

ResultPopupRules::Outcome LevelUpPopupStaveController::Outcome() const {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    return ResultPopupRules::Stave(flow.testRealAccuracy, flow.testAccuracy);
}

void LevelUpPopupStaveController::start() {
    const ResultPopupRules::Outcome outcome = Outcome();
    // The notice and the sound follow showFailed, while the buttons follow failed. They can
    // differ: in the Chord mode, with a threshold of 80, an accuracy of 75 displays as passed yet
    // the buttons restart the practice.
    SetShown(ExamNotPass, outcome.showFailed);
    SetText(nextButtonText, outcome.nextButtonText());
    PlayOutcomeSound(outcome.showFailed);
    SetText(headlineText, "Level " + currentLevel);
    ShowStars(outcome);
    ShowNumbers();
}

void LevelUpPopupStaveController::ShowNumbers() {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    LerpoValue(fromNumber, flow.testRealAccuracy, SuccessText, "%");
    LerpoValue(fromNumber, flow.studyUseTime, StudyTimeText);
}

void LevelUpPopupStaveController::nextButtonClick() {
    LevelUpPopupOwner* owner = OwnerOf(gameObject());
    if (!owner)
        return;
    if (Outcome().failed)
        owner->RestartPractice();
    else
        owner->rightButton();
}

void LevelUpPopupStaveController::closeButtonClick() {
    // After a failure the base class handles closing; after a pass, closing acts as the next
    // button.
    if (Outcome().failed)
        BaseLevelUpPopupController::closeButtonClick();
    else
        nextButtonClick();
}

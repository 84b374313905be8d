/*
 * Rates a finished single-note drill as the popup starts, then saves progress and offers a song if
 * the level was passed. The level is read from the shared drill model, and saving the next level
 * changes what the model reports, so the order of steps in start matters. Button clicks are passed
 * to the owner on the popup's direct parent.
 */
#include "score/LevelUpPopupSingleController.h"

#include <string>

#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/LevelUpPopupSingleOwner.h"
#include "score/SingleDrillModel.h"

namespace {

// Only the direct parent is searched. Without a parent or an owner on it the result is null, and
// the click handlers then do nothing.
LevelUpPopupSingleOwner* OwnerOf(const engine::GameObject& popup) {
    const engine::Transform* parent = popup.transform().parent();
    return parent ? parent->gameObject().getComponent<LevelUpPopupSingleOwner>() : nullptr;
}

}  // namespace

LevelUpPopupSingleController::LevelUpPopupSingleController()
    : singleModel(&SingleDrillLink::current()) {}

void LevelUpPopupSingleController::start() {
    // Read before the next level is saved, so the stars and the headline refer to the level just
    // played.
    const int level = singleModel->CurrentLevel();
    ResultPopupRules::Outcome outcome =
        ResultPopupRules::Single(singleModel->rightNumber, singleModel->StarNumber1(),
                                 singleModel->StarNumber2(), singleModel->StarNumber3(), level);
    SetText(nextButtonText, outcome.nextButtonText());
    PlayOutcomeSound(outcome.failed);
    SetText(headlineText, "Level " + std::to_string(level));
    // This popup asks for a review on its own levels each time, without the once-only flag the
    // score modes keep.
    const bool review = outcome.reviewWorthy;
    outcome.reviewWorthy = false;
    ShowStars(outcome);
    if (outcome.showPositive)
        if (auto question = questionText.lock()) {
            engine::Vec3 at = question->transform().localPosition();
            at.x -= 200;
            question->transform().setLocalPosition(at);
        }
    if (review)
        RequestStoreReview();
    if (!outcome.failed) {
        // Must come before OfferSong, which looks up the song by the model's current level and
        // would otherwise find the one for the level just played.
        UnlockNextLevel();
        OfferSong();
    }
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    LerpoValue(fromNumber, static_cast<float>(flow.comboNumber), bestComboAmountText);
    LerpoValue(fromNumber, static_cast<float>(flow.levelFinalScore), yourScoreAmountText);
}

void LevelUpPopupSingleController::UnlockNextLevel() {
    CacheUserParameter& settings = CacheUserParameter::Instance();
    const std::string modelName = singleModel->LevelModelName();
    settings.setModelCurrentLevel(modelName, singleModel->CurrentLevel() + 1);
    // Asked again after the save, so this is the new level. If level 4 was played and the model
    // now reports 5, a stored maximum of 3 rises to 5, while a maximum of 7 stays, so replaying an
    // easy level never lowers it.
    const int next = singleModel->CurrentLevel();
    if (settings.getSingleMaxLevel(std::to_string(singleModel->musicalInstruments)) < next)
        settings.setModelMaxLevel(modelName, next);
}

void LevelUpPopupSingleController::OfferSong() {
    if (singleModel->musicalInstruments != 1)
        return;
    const auto song = singleModel->SongOfLevel(singleModel->CurrentLevel());
    if (!song)
        return;
    const std::string& entry = *song;
    const size_t star = entry.find('*');
    // Only an entry with exactly one '*' is offered, and the part before it becomes the label:
    // "A*B" shows "A", while "A" and "A*B*C" leave the song button as it was.
    if (star == std::string::npos || entry.find('*', star + 1) != std::string::npos)
        return;
    SetShown(songButton, true);
    SetText(songButtonText, "试弹:" + entry.substr(0, star));
    // With the song button shown, the next button is moved to x 300 and its label gets a smaller
    // box and font.
    if (auto next = nextButton.lock()) {
        engine::Vec3 at = next->transform().localPosition();
        at.x = 300;
        next->transform().setLocalPosition(at);
    }
    if (auto child = nextChildButtonText.lock())
        child->transform().setSizeDelta({200, 100});
    if (auto label = nextButtonText.lock())
        if (auto* text = label->getComponentInChildren<ui::Text>(true))
            text->fontSize = 36;
}

void LevelUpPopupSingleController::nextButtonClick() {
    // Pass and failure make the same call; what differs is the level start has saved.
    if (LevelUpPopupSingleOwner* owner = OwnerOf(gameObject()))
        owner->StartButton();
}

void LevelUpPopupSingleController::songButtonClick() {
    if (LevelUpPopupSingleOwner* owner = OwnerOf(gameObject()))
        owner->StartSong();
}

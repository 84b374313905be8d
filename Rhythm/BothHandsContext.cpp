/*
 * Passes the operations of the rhythm mode on to the hand controllers that the current hands mode
 * uses. NewModel adds those controllers to the canvas and keeps handles to them, which later calls
 * lock, so a controller that is gone simply drops out. Symbols are added per hand first;
 * SymbolToDurationContext and DrawTimeLineTemplates then work from them, and BeatEnd leaves the
 * counts that RightNumbe and ErrorNumber add up.
 */
#include "Rhythm/BothHandsContext.h"

#include "Rhythm/BothHandsController.h"
#include "platform/audio/SoundPool.h"
#include "platform/engine/GameObject.h"

void BothHandsContext::NewModel(RhythmModel::HandsModel handsModel, engine::GameObject& canvas) {
    model = handsModel;
    // Both handles are cleared before the mode is looked at, so going from both hands to one
    // leaves no handle to the earlier other hand.
    rightController.reset();
    leftController.reset();
    if (RhythmModel::UsesRight(handsModel)) {
        auto& hand = canvas.addComponent<RightController>();
        // The hand keeps its own copy of the mode because slideTimeLineBox chooses the height of
        // the box from it.
        hand.model = handsModel;
        rightController = hand.handle<BothHandsController>();
    }
    if (RhythmModel::UsesLeft(handsModel)) {
        auto& hand = canvas.addComponent<LeftController>();
        hand.model = handsModel;
        leftController = hand.handle<BothHandsController>();
    }
}

// A hand is listed only if the mode uses it and its handle still locks, so callers need no null
// test. A position in the list does not tell the hand: with the right one gone, the left one comes
// first.
std::vector<std::shared_ptr<BothHandsController>> BothHandsContext::controllers() const {
    std::vector<std::shared_ptr<BothHandsController>> hands;
    if (RhythmModel::UsesRight(model)) {
        if (auto hand = rightController.lock()) {
            hands.push_back(hand);
        }
    }
    if (RhythmModel::UsesLeft(model)) {
        if (auto hand = leftController.lock()) {
            hands.push_back(hand);
        }
    }
    return hands;
}

// A symbol for a hand that the mode does not use, or that is gone, is dropped without a sign.
void BothHandsContext::AddRightSymbolList(const std::shared_ptr<Symbol>& symbol) {
    if (RhythmModel::UsesRight(model)) {
        if (auto hand = rightController.lock()) {
            hand->symbolList.push_back(symbol);
        }
    }
}

void BothHandsContext::AddLeftSymbolList(const std::shared_ptr<Symbol>& symbol) {
    if (RhythmModel::UsesLeft(model)) {
        if (auto hand = leftController.lock()) {
            hand->symbolList.push_back(symbol);
        }
    }
}

void BothHandsContext::ClearSymbolList() {
    for (const auto& hand : controllers()) {
        hand->symbolList.clear();
    }
}

// Empties the taps and the expected positions together, since BeatEnd compares the two.
// DrawTimeLineTemplates has to fill the expected positions again before the next BeatEnd.
void BothHandsContext::ClearLineTimeListAndPlayLenghtList() {
    for (const auto& hand : controllers()) {
        hand->lineTimeList.clear();
        hand->playLenghtList.clear();
    }
}

void BothHandsContext::ReductionButtionColor() {
    for (const auto& hand : controllers()) {
        hand->ReductionButtionColor();
    }
}

void BothHandsContext::SymbolToDurationContext(float oneBeatDuration) {
    for (const auto& hand : controllers()) {
        hand->SymbolToDuration(oneBeatDuration);
    }
}

void BothHandsContext::MoveRhythmClickArea(bool bo) {
    for (const auto& hand : controllers()) {
        hand->MoveRhythmClickArea(bo);
    }
}

void BothHandsContext::MoveTimeLineBoxAnimator(bool bo) {
    for (const auto& hand : controllers()) {
        hand->MoveTimeLineBoxAnimator(bo);
    }
}

void BothHandsContext::Audition() {
    for (const auto& hand : controllers()) {
        hand->Audition();
    }
}

void BothHandsContext::DrawTimeLineTemplates() {
    for (const auto& hand : controllers()) {
        hand->DrawTimeLineTemplates();
    }
}

void BothHandsContext::BeatEnd(float oneBeatDuration) {
    for (const auto& hand : controllers()) {
        hand->BeatEnd(oneBeatDuration);
    }
}

// Each hand's float count is cut to an int before it is added: 3 on the right and 4 on the left
// give 7. Without a live controller the sum is 0.
int BothHandsContext::RightNumbe() const {
    int sum = 0;
    for (const auto& hand : controllers()) {
        sum += static_cast<int>(hand->rightNumber);
    }
    return sum;
}

int BothHandsContext::ErrorNumber() const {
    int sum = 0;
    for (const auto& hand : controllers()) {
        sum += static_cast<int>(hand->errorNumber);
    }
    return sum;
}

// An id of 0 or less stands for no sound, which is also what a controller holds before it has
// taken its widgets.
void BothHandsContext::PlaySound(int soundId) const {
    if (soundPool_ && soundId > 0) {
        soundPool_->play(soundId);
    }
}

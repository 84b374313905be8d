/*
 * Runs one drill from start to record. StartButton resets the run and reads the template score,
 * DrawScore clones a note and a rest from the score, and fixedUpdate then counts the seconds and
 * schedules bubbles up to the allowed number. DrawMeasure turns the cloned note into a random one
 * and draws it. The singleModel object carries the level, the pause flag, the error counters and
 * the bubble count between the methods. When the countdown reaches zero, endLevel stops the
 * updates through runEnded, records the run and opens the result popup.
 */
#include "Single/SinglePlayController.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "Single/HistoryStarsController.h"
#include "Single/ShakeCamera.h"
#include "Single/SingleModel.h"
#include "Single/SingleSongController.h"
#include "Single/SingleView.h"
#include "foundation/Bean/LocalDateTime.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/SingleHttp.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/RandomScript.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"

namespace {

constexpr float kPopupDelay = 0.5f;
constexpr float kBubbleDelay = 0.3f;
// The real-instrument hints: under the top bar's right end (where the settings are), and in
// the middle of the drill area.
constexpr engine::Vec3 kSetupToastAt{200, 560, 0};
constexpr engine::Vec3 kExerciseToastAt{0, 100, 0};

}  // namespace

SinglePlayController::SinglePlayController() : _symbolNoteUtil(&SymbolNoteUtil::Instance()) {}

// leftButton and rightButton change the level first and then call this, relying on the upper limit
// being applied here. The hints come before that check, so they can appear even when no run
// starts.
void SinglePlayController::StartButton() {
    singleModel->isSong = false;
    if (auto* history = engine().findObjectOfType<HistoryStarsController>()) {
        history->setHistoryStartInvoke();
    }
    CacheDataOther& other = CacheDataOther::Instance();
    if (other.getCacheInt(CacheDataOther::MODEL_INT_SINGLE_REALPIANOTOAST) == 0 &&
        singleModel->CurrentLevel() > 1) {
        if (showToast) {
            showToast(kRealPianoToast, kSetupToastAt, true);
        }
        other.setCacheInt(CacheDataOther::MODEL_INT_SINGLE_REALPIANOTOAST, 1);
    }
    if (other.getCacheInt(CacheDataOther::MODEL_INT_SINGLE_REALPIANOEXERCISETOAST) == 0 &&
        singleModel->SingleAudioSourceStatic() == 2) {
        // The text is built when the call fires, not now. DrawMeasure stores toastNoteValue 0.3
        // seconds after a bubble is scheduled, so waiting 0.5 seconds lets the hint name a note
        // that has been drawn.
        invoke("RealPianoExerciseToast", 0.5f, [this] {
            if (showToast) {
                showToast("现在你可以在真钢琴或电钢琴中找到'" + toastNoteValue +
                              "'对应的琴键并按下，汽球音符就会自动打爆哦。",
                          kExerciseToastAt, false);
            }
        });
        other.setCacheInt(CacheDataOther::MODEL_INT_SINGLE_REALPIANOEXERCISETOAST, 1);
    }
    // A step past the last level is undone here: with a maximum of 10, level 11 goes back to 10
    // and the method returns before initStart, so no new run begins and runEnded keeps its value.
    if (singleModel->CurrentLevel() > singleModel->MaxLevel()) {
        if (openConfirm) {
            openConfirm(kLastLevelTitle, kLastLevelText, {});
        }
        singleModel->CurrentLevel(singleModel->MaxLevel());
        if (SingleView* view = SingleView::Instance()) {
            SetText(view->movesAmountText, std::to_string(singleModel->CurrentLevel()));
        }
        return;
    }
    runEnded = false;
    initStart();
    // Nothing heard before the level counts in it.
    _commonParams->PitchDetectionResultQueue.Clear();
    xmlRead(kTemplate);
    if (SingleView* view = SingleView::Instance()) {
        SetText(view->timeAmountText, std::to_string(countDown));
    }
    singleModel->noteBegin = static_cast<float>(engine().time().time);
    singleModel->errorComboNumber = 0;
    setDetection(singleModel->SingleAudioSourceStatic() == 2);
}

void SinglePlayController::setDetection(bool on) {
    _commonParams->pianoPickBool = on;
    if (auto* pitch = gameObject().getComponent<GetMultiPitchComponent>()) {
        pitch->setEnabled(on);
    }
}

void SinglePlayController::StartSong() {
    auto* song = gameObject().getComponent<SingleSongController>();
    if (!song) {
        return;
    }
    // A bubble already scheduled by the drill would otherwise still be drawn after the song has
    // taken over.
    cancelInvoke("DrawMeasure");
    setEnabled(false);
    song->setEnabled(true);
    song->StartButton();
}

void SinglePlayController::DrawScore() {
    SingleController::DrawScore();
    // Dropping the old clones first means that an unusable score leaves them null, and fixedUpdate
    // and DrawMeasure both do nothing while either is null.
    halfDeepCopy.reset();
    restDeepCopy.reset();
    if (scoreList.empty()) {
        return;
    }
    const auto& sets = scoreList.front()->GetMeasureSymbolList();
    if (sets.empty() || sets.front()[0].empty() || sets.front()[1].empty()) {
        return;
    }
    // Clones are needed because DrawMeasure overwrites the symbols of this very measure. The cast
    // yields null when the first symbol is not a note, which leaves the drill idle.
    if (auto note = std::dynamic_pointer_cast<Note>(sets.front()[0].front())) {
        halfDeepCopy = std::static_pointer_cast<Note>(note->Clone());
    }
    restDeepCopy = sets.front()[1].front()->Clone();
}

void SinglePlayController::fixedUpdate() {
    if (runEnded || singleModel->isPause || scoreList.empty() || !halfDeepCopy || !restDeepCopy) {
        return;
    }
    countDownTimer -= engine().time().fixedDeltaTime;
    if (countDownTimer <= 0) {
        tick();
        // tick may have ended the level, and no further bubble may be scheduled after that.
        if (runEnded) {
            return;
        }
    }
    if (singleModel->addShow < maxAddShow) {
        if (singleModel->SingleAudioSourceStatic() == 1) {
            CloseKBToast();
        }
        // The place is taken when the bubble is scheduled, not when it is drawn 0.3 seconds later;
        // otherwise the physics steps in between would schedule more. With maxAddShow at 1, the
        // count goes from 0 to 1 and the following steps skip this block.
        singleModel->addShow += 1;
        invoke("DrawMeasure", kBubbleDelay, [this] { DrawMeasure(); });
        singleModel->noteBegin = static_cast<float>(engine().time().time);
        singleModel->errorComboNumber = 0;
    }
}

// Called about once a second by fixedUpdate. With countDown at 1, it becomes 0, the text shows 0
// and the level ends in the same call.
void SinglePlayController::tick() {
    countDown -= 1;
    countDownTimer = 1;
    SingleView* view = SingleView::Instance();
    if (view) {
        SetText(view->timeAmountText, std::to_string(std::max(countDown, 0)));
    }
    const bool keyboard = singleModel->SingleAudioSourceStatic() == 1;
    if (keyboard && view) {
        const float now = static_cast<float>(engine().time().time);
        // Either condition is enough: errorComboNumber has reached toastNumber, or
        // toastExpiredTime seconds have passed since noteBegin. Both start afresh when a bubble is
        // scheduled. As the test runs once a second, the hint can come up to a second late.
        if (singleModel->errorComboNumber >= toastNumber ||
            now >= singleModel->noteBegin + view->toastExpiredTime) {
            ShowKBToast();
        }
    }
    if (countDown <= 0) {
        endLevel();
    }
}

void SinglePlayController::endLevel() {
    if (singleModel->SingleAudioSourceStatic() == 1) {
        CloseKBToast();
    }
    runEnded = true;
    // DrawMeasure does not look at runEnded, so a bubble already scheduled has to be cancelled
    // separately.
    cancelInvoke("DrawMeasure");
    // The run is over: nothing more is heard for it.
    setDetection(false);
    recordLevel();
    openResultPopup();
}

void SinglePlayController::recordLevel() {
    SingleBean bean;
    bean.MemberId(CacheDataUser::Instance().getId());
    bean.MusicalInstruments(singleModel->musicalInstruments);
    bean.PlayType(singleModel->SingleAudioSourceStatic());
    bean.Level(std::to_string(singleModel->CurrentLevel()));
    bean.Score(std::to_string(_baseCommonParamsFlow->levelFinalScore));
    bean.Combo(_baseCommonParamsFlow->comboNumber);
    bean.RightNote(singleModel->rightNumber);
    bean.ErrorNote(singleModel->errorNumber);
    bean.PlayDate(LocalDateTime::Now());
    CacheDataSingle& unsent = CacheDataSingle::Instance();
    if (CacheDataUser::Instance().isLogin()) {
        unsent.SubmitRecord(bean, {});
        return;
    }
    // Kept before it is sent, and kept until the anonymous upload is confirmed, so that it
    // is neither lost nor counted twice.
    unsent.AddNotSubmitBeanList(bean);
    // The callback holds its own copy of the bean because the answer may arrive after this method
    // has returned. On failure the entry stays in the unsent list.
    SingleHttp::Instance().addSingleNoSign(bean, [bean](bool ok, const std::string&) {
        if (ok) {
            CacheDataSingle::Instance().RemoveNotSubmitBeanList(bean);
        }
    });
}

void SinglePlayController::openResultPopup() {
    // The popup waits kPopupDelay inside the routine, while the score area is cleared and the
    // pause flag set right away.
    startRoutine(resultPopupRoutine(), "resultPopup");
    removeParagraph();
    singleModel->isPause = true;
}

engine::Routine SinglePlayController::resultPopupRoutine() {
    co_await engine::WaitSeconds{kPopupDelay};
    if (auto* opener = gameObject().getComponent<PopupOpener>()) {
        opener->OpenPopup();
    }
}

void SinglePlayController::DrawMeasure() {
    if (!engine().find(ScoreViewSingle::kParagraph) || !scoreNoteView || scoreList.empty() ||
        !halfDeepCopy || !restDeepCopy) {
        return;
    }
    const auto notes = singleModel->FreeStep();
    // Weights and notes are paired by index, so freeStepWeight must have at least as many entries
    // as FreeStep returns. Working on a copy limits the exclusion below to this one draw.
    std::vector<int> weights(
        singleModel->freeStepWeight.begin(),
        singleModel->freeStepWeight.begin() + static_cast<std::ptrdiff_t>(notes.size()));
    const std::string& last = singleModel->destroyNoteLast;
    // Above level 1 the notes named in destroyNoteLast are left out of the draw. Names are
    // separated by '*', so "C#4*D$4" sets the weight of both C#4 and D$4 to 0 where they occur in
    // the list.
    if (singleModel->CurrentLevel() != 1 && !last.empty()) {
        for (size_t start = 0; start < last.size();) {
            const size_t star = last.find('*', start);
            // For the last part star is npos, and the huge length that results makes substr take
            // the rest of the string.
            const std::string part = last.substr(start, star - start);
            const auto found = std::find(notes.begin(), notes.end(), part);
            if (!part.empty() && found != notes.end()) {
                weights[static_cast<size_t>(found - notes.begin())] = 0;
            }
            if (star == std::string::npos) {
                break;
            }
            start = star + 1;
        }
    }
    const int i = RandomScript::RandomByWeight(weights);
    if (i < 0) {
        return;
    }
    const std::string& name = notes[static_cast<size_t>(i)];
    toastNoteValue = name;
    auto note = std::static_pointer_cast<Note>(halfDeepCopy->Clone());
    // A name is a step letter, an optional '#' or '$', and one octave digit at the end: "D$4"
    // becomes step D, octave 4, flat.
    note->SetOctave(name.substr(name.size() - 1));
    note->SetStep(name.substr(0, 1));
    if (name.find('#') != std::string::npos) {
        note->SetAccidental("sharp");
    } else if (name.find('$') != std::string::npos) {
        note->SetAccidental("flat");
    }
    const std::shared_ptr<Measure>& first = scoreList.front();
    SymbolSet& set = first->GetMeasureSymbolList().front();
    // The octave digit picks the staff: B3 goes to the bass, C4 to the treble.
    const bool bass = name.back() < '4';
    // The shift is taken from the middle line of the staff, B4 in the treble and D3 in the bass.
    // It must be set before its sign decides SetUpOrDown.
    _symbolNoteUtil->SetShift(*note, bass ? "D" : "B", bass ? "3" : "4");
    note->SetUpOrDown(note->GetShift() < 0);
    // The staff without the note gets the rest, so both entries of the set stay filled.
    set[0] = {bass ? restDeepCopy : note};
    set[1] = {bass ? std::shared_ptr<Symbol>(note) : restDeepCopy};
    // The braces copy the pointer before the old elements are replaced, which matters because
    // first is a reference into this same list.
    scoreList = {first};
    scoreNoteView->OnDrawMeasure(scoreList);
}

void SinglePlayController::colourKey(const std::string& key, bool hinted) {
    engine::GameObject* object = engine().find("Canvas/KBObject/" + key);
    if (!object) {
        return;
    }
    if (auto* image = object->getComponent<ui::Image>()) {
        const bool black = key.find('#') != std::string::npos;
        image->color = engine::Color::rgb(black ? (hinted ? kKeyHintBlack : kKeyBlack)
                                                : (hinted ? kKeyHintWhite : kKeyWhite));
    }
}

// tick calls this every second while the hint is due. The camera shake is switched on each time,
// but a key is coloured only once until CloseKBToast clears the flag.
void SinglePlayController::ShowKBToast() {
    if (auto* camera = engine().find("Main Camera")) {
        if (auto* shake = camera->getComponent<ShakeCamera>()) {
            shake->setEnabled(true);
        }
    }
    if (singleModel->isShowKBToast) {
        return;
    }
    engine::GameObject* bubble = engine().findWithTag(ScoreViewSingle::kBubbleTag);
    if (!bubble) {
        return;
    }
    std::vector<std::string> parts;
    const std::string& name = bubble->name();
    for (size_t start = 0; start < name.size();) {
        const size_t star = name.find('*', start);
        parts.push_back(name.substr(start, star - start));
        if (star == std::string::npos) {
            break;
        }
        start = star + 1;
    }
    std::string key;
    // The bubble's object name may hold several note names separated by '*'; the first one without
    // an accidental wins.
    for (const auto& part : parts) {
        if (part.find_first_of("#$") == std::string::npos) {
            key = part;
            break;
        }
    }
    // With no natural name a sharp one is used, since black keys are named with '#': "C#4*D$4"
    // gives C#4. If only flats are present, the key stays empty and nothing is coloured.
    if (key.empty()) {
        for (const auto& part : parts) {
            if (part.find('#') != std::string::npos) {
                key = part;
            }
        }
    }
    // Key objects carry no octave in their names, so "C#4" becomes "C#". The parameter is an
    // unsigned char because isdigit is undefined for negative values other than EOF.
    key.erase(std::remove_if(key.begin(), key.end(),
                             [](unsigned char c) { return std::isdigit(c) != 0; }),
              key.end());
    if (key.empty()) {
        return;
    }
    colourKey(key, true);
    singleModel->isShowKBToast = true;
}

// The hinted key is not remembered, so all listed keys are repainted in their plain colours.
// Calling this with no hint on show is therefore fine.
void SinglePlayController::CloseKBToast() {
    if (auto* camera = engine().find("Main Camera")) {
        if (auto* shake = camera->getComponent<ShakeCamera>()) {
            shake->setEnabled(false);
        }
    }
    singleModel->toastShakeTimes = 3;
    for (const auto& key : singleModel->whiteKBNames) {
        colourKey(key, false);
    }
    for (const auto& key : singleModel->blackKBNames) {
        colourKey(key, false);
    }
    singleModel->isShowKBToast = false;
}

void SinglePlayController::leftButton() {
    if (singleModel->CurrentLevel() == 1) {
        return;
    }
    singleModel->CurrentLevel(singleModel->CurrentLevel() - 1);
    StartButton();
}

void SinglePlayController::rightButton() {
    singleModel->CurrentLevel(singleModel->CurrentLevel() + 1);
    StartButton();
}

// Jumps straight to the result popup with a fixed count of right notes, without making a record or
// waiting kPopupDelay.
void SinglePlayController::TestShowSong() {
    if (singleModel->SingleAudioSourceStatic() == 1) {
        CloseKBToast();
    }
    singleModel->rightNumber = 60;
    runEnded = true;
    if (auto* opener = gameObject().getComponent<PopupOpener>()) {
        opener->OpenPopup();
    }
    removeParagraph();
    singleModel->isPause = true;
}

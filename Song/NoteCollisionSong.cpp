/*
 * Follows a note across the judge line and turns its passage into a result. Entering marks its
 * staff and starts the base class's handling, staying continues it, and leaving judges the note
 * and then resets it for another round. Results, combo and move flags live in SongModel, because
 * notes, number boxes and the controller share them. During an audition entering only sounds the
 * notes and nothing is judged. The same component on the end line merely raises a flag that
 * SongController acts on.
 */
#include "Song/NoteCollisionSong.h"

#include "Pitch/GetMultiPitchComponent.h"
#include "Song/SongController.h"
#include "Song/SongModel.h"
#include "Song/SongView.h"
#include "foundation/Util/CommonParams.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/MeasureViewSong.h"

namespace {

constexpr const char* kAuditionPrefix = "Audio/88/";
// The combo display shows from the third right note in a row.
constexpr int kComboShownAbove = 3;

}  // namespace

BaseNoteCollisionFlow* NoteCollisionSong::AddTo(engine::GameObject& object) {
    return &object.addComponent<NoteCollisionSong>();
}

bool NoteCollisionSong::IsEndLine() const {
    return octaveStep == MeasureViewSong::kEndLine;
}

void NoteCollisionSong::onTriggerEnter(engine::Collider2D& other) {
    SongModel& model = SongModel::Instance();
    if (model.isRunAuditioning) {
        // Handled before the normal end line, so an audition that reaches the end stops without
        // raising songIsEnd and opens no result.
        if (IsEndLine()) {
            endAudition();
        } else if (!model.isFingerMoveing) {
            playAudition();
        }
        return;
    }
    if (IsEndLine()) {
        // SongController's fixedUpdate picks this flag up while the score is moving and ends the
        // run there.
        BaseCommonParamsFlow::Instance().songIsEnd = true;
        return;
    }
    (isTreble ? model.afterMovedPassUp : model.afterMovedPassDown) = true;
    BaseNoteCollisionFlow::onTriggerEnter(other);
}

void NoteCollisionSong::endAudition() {
    SongModel::Instance().isRunAuditioning = false;
    if (SongView* view = SongView::Instance()) {
        SongView::SetText(view->auditionPianoButtonText, SongController::kAuditionIdleText);
    }
    // Halts the score where it stands; starting again is left to the player.
    CommonParams::Instance().isMoveBool = false;
    if (engine::GameObject* canvas = engine().find("Canvas")) {
        if (auto* pitch = canvas->getComponent<GetMultiPitchComponent>()) {
            // AuditionClick switched listening off for the audition, so it has to come back on
            // here.
            pitch->setEnabled(true);
        }
    }
}

void NoteCollisionSong::playAudition() {
    SongView* view = SongView::Instance();
    audio::ClipLibrary* clips = platform::Services::current().clips;
    if (!view || !clips) {
        return;
    }
    for (const std::string& name : octaveStepList()) {
        for (const auto& weak : view->auditionSourceList) {
            auto source = weak.lock();
            // Each name takes the first idle source, so the notes of a chord can sound together.
            // When all sources are busy, the name is left out rather than cutting off a sounding
            // one.
            if (source && !source->isPlaying()) {
                source->setClip(clips->loadOrNull(kAuditionPrefix + name));
                source->play();
                break;
            }
        }
    }
}

void NoteCollisionSong::onTriggerStay(engine::Collider2D& other) {
    if (!SongModel::Instance().isRunAuditioning && !IsEndLine()) {
        BaseNoteCollisionFlow::onTriggerStay(other);
    }
}

void NoteCollisionSong::SubclassesImpl() {
    // Takes the combo off the screen as soon as the note is late, before it is judged. At exactly
    // 0.8 s it still shows, though judge, which tests for less than 0.8, already counts the note
    // wrong.
    if (errorTimer > kSongRightWithin) {
        if (SongController* controller = SongController::Instance()) {
            controller->ComboHidden();
        }
    }
}

void NoteCollisionSong::playStaveHitPS() {
    if (!SongModel::Instance().isFingerMoveing) {
        effect_.Hit(engine().tweens(), chordScenobList);
    }
}

void NoteCollisionSong::onTriggerExit(engine::Collider2D&) {
    startRoutine(fadeBack());
    const SongModel& model = SongModel::Instance();
    // Judging comes before restore, which lowers the isIn flag that judge reads.
    if (!model.isRunAuditioning && !model.isFingerMoveing && !IsEndLine()) {
        judge();
    }
    restore();
}

engine::Routine NoteCollisionSong::fadeBack() {
    co_await engine::NextFrame{};
    effect_.FadeBack(engine().tweens(), chordScenobList);
}

void NoteCollisionSong::judge() {
    SongModel& model = SongModel::Instance();
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    SongController* controller = SongController::Instance();
    // Needs isIn down, and then either a short enough wait or the allowance after a move, which
    // makes the time irrelevant.
    const bool right = !isIn && (errorTimer < kSongRightWithin || model.isFingerMoved);
    // A note without a place in the results still counts for the combo and the study totals; it
    // just leaves no entry for the score.
    const bool known =
        index >= 0 && static_cast<size_t>(index) < model.noteRightOrErrorArray.size();
    int value = 1;
    if (right) {
        if (model.isFingerMoved) {
            (isTreble ? model.afterMovedPassUp : model.afterMovedPassDown) = false;
            // The allowance ends when neither staff flag is up. With a note on each staff, the
            // first to leave lowers its own flag and the second one ends the allowance.
            if (!model.afterMovedPassUp && !model.afterMovedPassDown) {
                model.isFingerMoved = false;
            }
        }
        flow.studyRightNote += 1;
        // The value is taken before the count goes up: starting from 2, three right notes give 2,
        // 3 and 4. A wrong one gives 1 and sets the next right one back to 2.
        value = model.comboNumber;
        model.comboNumber += 1;
    } else {
        model.comboNumber = 2;
        flow.studyErrorNote += 1;
    }
    if (known) {
        // A repeated measure overwrites its former entries, so each note has one result, the
        // latest.
        model.noteRightOrErrorArray[static_cast<size_t>(index)] = value;
    }
    if (model.intellectValue > 0) {
        // Entered before loopTip, which counts this list to decide on the hint.
        model.intellectCheckNoteList.push_back(right ? 1 : 0);
        if (controller) {
            controller->loopTip();
        }
    }
    if (!controller) {
        return;
    }
    // The value runs one ahead of the streak: the third right note in a row has 4 and shows as 3.
    if (value > kComboShownAbove) {
        controller->ComboShow(std::to_string(value - 1));
    } else {
        controller->ComboHidden();
    }
}

void NoteCollisionSong::restore() {
    // The same object may come back to the line after a loop, so it has to look unplayed again,
    // with a new matcher for its names.
    isIn = false;
    isCheckPassNoteBool = false;
    names() = NoteNameMatcher(octaveStep);
    CommonParams& common = CommonParams::Instance();
    (isTreble ? common.isUpPass : common.isDownPass) = true;
}

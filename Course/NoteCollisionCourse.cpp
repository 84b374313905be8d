/*
 * Judges each course note as it crosses the judge line and ends the course when the end line
 * reaches it. The end line is kept out of the base-class steps; for a note, the base handles
 * entry, stay and fixed updates, and onTriggerExit records the result and marks its staff as
 * passed.
 */
#include "Course/NoteCollisionCourse.h"

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/MeasureViewSong.h"

BaseNoteCollisionFlow* NoteCollisionCourse::AddTo(engine::GameObject& object) {
    return &object.addComponent<NoteCollisionCourse>();
}

bool NoteCollisionCourse::IsEndLine() const {
    return octaveStep == MeasureViewSong::kEndLine;
}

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
    // The limit is exclusive: 0.79 s is right and 0.8 s is wrong, and a note with isIn still set
    // is wrong at any time.
    return !isIn && errorTimer < kCourseRightWithin;
}

void NoteCollisionCourse::playStaveHitPS() {
    effect_.Hit(engine().tweens(), chordScenobList);
}

engine::Routine NoteCollisionCourse::fadeBack() {
    co_await engine::NextFrame{};
    effect_.FadeBack(engine().tweens(), chordScenobList);
}

void NoteCollisionCourse::onTriggerExit(engine::Collider2D& /*other*/) {
    if (IsEndLine()) {
        return;
    }
    startRoutine(fadeBack());
    // Judged before isIn is cleared, because errorOrRight reads it.
    BaseCommonParamsFlow::Instance().AddAnswer(errorOrRight());
    isIn = false;
    isCheckPassNoteBool = false;
    CommonParams& common = CommonParams::Instance();
    (isTreble ? common.isUpPass : common.isDownPass) = true;
}

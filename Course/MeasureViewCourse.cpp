/*
 * Builds a song measure view whose judges come from the Course factory passed to the base class.
 */
#include "Course/MeasureViewCourse.h"

#include "Course/NoteCollisionCourse.h"

MeasureViewCourse::MeasureViewCourse(std::shared_ptr<Measure> measure,
                                     engine::GameObject* parentObject, bool isEnd)
    : MeasureViewSong(std::move(measure), parentObject, isEnd, &NoteCollisionCourse::AddTo) {}

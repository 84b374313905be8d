/*
 * Attaches a NoteCollisionCourse to the note's symbol object and returns its address as the base
 * flow; both drawing overrides deliberately leave nothing on screen.
 */
#include "Course/NoteViewCourse.h"

#include "Course/NoteCollisionCourse.h"
#include "platform/engine/GameObject.h"

BaseNoteCollisionFlow* NoteViewCourse::symbolAddScript(engine::GameObject& symbolObject) {
    return &symbolObject.addComponent<NoteCollisionCourse>();
}

void NoteViewCourse::DrawFingerings(const Note& /*note*/, float /*x*/, float /*y*/) {}

void NoteViewCourse::DrawSoLaName(const std::string& /*soLaName*/, float /*x*/, float /*y*/) {}

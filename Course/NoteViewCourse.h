#pragma once

#include <memory>

#include "score/BaseNoteViewFlow.h"

// A note of a course: no finger number and no sol-fa name; its head carries the Course judge.
class NoteViewCourse : public BaseNoteViewFlow {
  public:
    using BaseNoteViewFlow::BaseNoteViewFlow;

    BaseNoteCollisionFlow* symbolAddScript(engine::GameObject& symbolObject) override;
    void DrawFingerings(const Note& note, float x, float y) override;
    void DrawSoLaName(const std::string& soLaName, float x, float y) override;
};

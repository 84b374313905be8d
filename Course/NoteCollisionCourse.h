#pragma once

#include "score/BaseNoteCollisionFlow.h"
#include "score/SongGlyphEffect.h"

// The judge of a course note at the judge line, and of the course's final bar line. A note
// counts right when it was played before the score halted at it or within 0.8 s of the halt;
// each judged note goes into the run counters (every right and wrong note of the course).
// A hit lights and swells the note's glyphs instead of playing the particle effect. The final
// bar line reaching the judge line ends the course. Nothing of the Song mode is touched.
class NoteCollisionCourse : public BaseNoteCollisionFlow {
  public:
    static constexpr float kCourseRightWithin = 0.8f;

    // The judge factory of the course's measure views.
    static BaseNoteCollisionFlow* AddTo(engine::GameObject& object);

    bool IsEndLine() const;

  protected:
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;
    void fixedUpdate() override;
    void playStaveHitPS() override;
    bool errorOrRight() override;

  private:
    engine::Routine fadeBack();

    SongGlyphEffect effect_;
};

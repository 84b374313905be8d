#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "score/BaseNoteCollisionFlow.h"

namespace engine {
class Tween;
}

// The judge of a course note at the judge line, and of the course's final bar line. A note
// counts right when it was played before the score halted at it or within 0.8 s of the halt;
// each judged note goes into the run counters (every right and wrong note of the course).
// A hit lights and swells the note's glyphs instead of playing the particle effect. The final
// bar line reaching the judge line ends the course.
class NoteCollisionCourse : public BaseNoteCollisionFlow {
  public:
    static constexpr const char* kEndLine = "isEndLine";
    static constexpr float kRightWithinCourse = 0.8f;
    static constexpr float kNormalScale = 0.45f;
    static constexpr float kHitScale = 1.0f;
    static constexpr float kSwell = 0.2f;
    static constexpr float kLightUp = 0.01f;
    static constexpr float kFade = 2.0f;
    static const engine::Color kHitColor;
    static const engine::Color kNormalColor;

    bool IsEndLine() const { return octaveStep == kEndLine; }

  protected:
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;
    void fixedUpdate() override;
    void playStaveHitPS() override;
    bool errorOrRight() override;

  private:
    engine::Routine fadeGlyphs();
    void killTweens();

    // The colour fades of the last leaving; a new hit stops them.
    std::vector<std::weak_ptr<engine::Tween>> tweenList;
};

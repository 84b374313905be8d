#pragma once

#include <array>

#include "foundation/Util/StaticInstance.h"
#include "platform/engine/Math.h"

// Drags the Song score sideways with the finger and lets a flick glide on, losing 90 % of its
// speed per second. While a drag or glide lasts, judging pauses, the combo starts again and
// loop practice starts afresh; once the motion is slower than 100 pixels per second judging
// resumes and the score scrolls on by itself. It sits on the measure parent.
class SongMoveMeasureController : public StaticInstance<SongMoveMeasureController> {
  public:
    static constexpr float kStartBound = -206;
    static constexpr float kStopSpeed = 100;

    engine::Vec3 prevMousePos{};
    engine::Vec3 Speed{};
    engine::Vec3 offSet{};
    float decelerationRate = 0.1f;
    float width = 0;
    // Bottom-left, top-left, top-right, bottom-right, in world coordinates.
    std::array<engine::Vec3, 4> _corners{};
    bool isClickDown = false;

    // The screen point lies strictly inside the score area taken when the component started.
    bool IsInRange(engine::Vec2 point) const;
    // Moves the measure parent by the speed for one step, or ends a drag.
    void Move(engine::Vec3 speed);

  protected:
    void start() override;
    void fixedUpdate() override;

  private:
    void HandleMouseInput();
    bool ignoresInput();
};

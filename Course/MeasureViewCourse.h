#pragma once

#include <memory>

#include "score/MeasureViewSong.h"

// A measure of a course: drawn as a whole-score measure (its end trigger and measure-number
// box included) whose notes and end trigger carry the Course judge.
class MeasureViewCourse : public MeasureViewSong {
  public:
    MeasureViewCourse(std::shared_ptr<Measure> measure, engine::GameObject* parentObject,
                      bool isEnd);
};

#pragma once

#include <memory>
#include <string>

#include "score/BaseMeasureViewFlow.h"

// A measure of a course. The course's last measure turns its wide treble bar line into the
// end trigger; its notes and that trigger carry the Course judge.
class MeasureViewCourse : public BaseMeasureViewFlow {
  public:
    MeasureViewCourse(std::shared_ptr<Measure> measure, engine::GameObject* parentObject,
                      bool isEnd);

    void DrawHighLine(float startX, float startY, float stopX, float stopY) override;
    std::unique_ptr<BaseNoteViewFlow> createNoteView(std::shared_ptr<Symbol> symbol, int width,
                                                     int start,
                                                     engine::GameObject* parentObject) override;
    engine::GameObject* DrawLine(float startX, float startY, float stopX, float stopY, bool isEnd,
                                 const std::string& objectName) override;

  private:
    bool isEnd;
};

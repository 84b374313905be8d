#pragma once

#include <memory>

#include "score/DrawSymbol/Measure.h"

namespace engine {
class GameObject;
}
class CommonParams;
class ParamsGetter;

// Draws one measure of the rhythm exercise: the staves of the hands in use with their bar
// lines, clef and time signature, and the hands' notes and rests, and hands every drawn
// symbol to its hand controller as the rhythm to tap. Nothing here judges or scrolls.
class MeasureViewRhythm {
  public:
    MeasureViewRhythm(std::shared_ptr<Measure> measure, engine::GameObject* parentObject);
    // Draws again.
    void Init() { OnDraw(); }

  private:
    void OnDraw();
    void DrawStaff(int middleY);
    void DrawSymbols(bool upper, float headLength);
    void DrawLine(float startX, float startY, float stopX, float stopY);

    std::shared_ptr<Measure> _measure;
    engine::GameObject* _parentObject;
    engine::GameObject* _measureLines = nullptr;
    ParamsGetter* _paramsGetter;
    CommonParams* _commonParams;
};

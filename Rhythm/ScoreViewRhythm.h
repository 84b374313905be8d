#pragma once

#include <vector>

#include "score/DrawSymbol/Measure.h"

namespace engine {
class GameObject;
}
class ParamsGetter;

// Lays the rhythm exercise out as one row of measures in "Paragraph1" under the staff view,
// drawn once per exercise.
class ScoreViewRhythm {
  public:
    ScoreViewRhythm(MeasureList scoreList, engine::GameObject* parentObject,
                    std::vector<float> screenSize);
    // Draws again.
    void Init() { OnDraw(); }

  private:
    void OnDraw();

    MeasureList _scoreList;
    engine::GameObject* _parentObject;
    std::vector<float> _screenSize;
    ParamsGetter* _paramsGetter;
};

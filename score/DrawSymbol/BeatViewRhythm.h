#pragma once

#include "score/DrawSymbol/BeatView.h"

// The time signature of one staff of the rhythm drills: type 1 the upper staff, 2 the lower.
class BeatViewRhythm : public BeatView {
  public:
    BeatViewRhythm(std::shared_ptr<Beat> beat, engine::GameObject* parentObject, int type);

    void OnDraw() override;

  private:
    int type = 1;
};

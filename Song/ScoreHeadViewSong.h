#pragma once

#include <memory>
#include <vector>

#include "score/BaseScoreHeadViewFlow.h"

// The head of the Song staff: its measure parent is as wide as the whole song, catches
// touches (invisibly) and carries the drag controller.
class ScoreHeadViewSong : public BaseScoreHeadViewFlow {
  public:
    ScoreHeadViewSong(std::shared_ptr<Measure> measure, engine::GameObject* parentObject,
                      std::vector<float> screenSize, float measureParentWidth);

    void DrawMeasureParent(engine::GameObject& parentMaskRectTransform) override;

  private:
    float measureParentWidth;
};

/*
 * Builds the strip that SongController fills with measures and slides leftwards during play. Its
 * width comes from the caller, and its lower left corner is the origin for placing the measures.
 */
#include "Song/ScoreHeadViewSong.h"

#include "Song/SongMoveMeasureController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kParentY = 100;
constexpr float kParentHeight = 500;

}  // namespace

ScoreHeadViewSong::ScoreHeadViewSong(std::shared_ptr<Measure> measure,
                                     engine::GameObject* parentObject,
                                     std::vector<float> screenSize, float width)
    : BaseScoreHeadViewFlow(std::move(measure), parentObject, std::move(screenSize)),
      measureParentWidth(width) {}

void ScoreHeadViewSong::DrawMeasureParent(engine::GameObject& mask) {
    engine::GameObject& parent = mask.engine().create("measureParent", &mask.transform());
    auto& t = parent.transform();
    t.setLocalScale(mask.transform().localScale());
    t.setPivot({0, 0});
    t.setAnchors({0, 0}, {0, 0});
    t.setSizeDelta({measureParentWidth, kParentHeight});
    // SongController starts its measures at the head's length plus 20, so at scale 1 the first one
    // stands 22 right of the mask's pivot.
    t.setLocalPosition({2 - headLenght, kParentY, 0});
    // Invisible, but it takes the touches that drag the score.
    parent.addComponent<ui::Image>().color = {0, 0, 0, 0};
    parent.addComponent<SongMoveMeasureController>();
}

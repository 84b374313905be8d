/*
 * Places the measures of an exercise side by side under a new "Paragraph1" object, as part of
 * construction. The measure lengths must already be set, since they alone give the horizontal
 * positions. Each further Init builds another paragraph and does not remove the earlier one.
 */
#include "Rhythm/ScoreViewRhythm.h"

#include "Rhythm/MeasureViewRhythm.h"
#include "Rhythm/RhythmModel.h"
#include "platform/engine/Engine.h"
#include "score/DrawSymbol/ParamsGetter.h"

namespace {

constexpr float kLeft = 10;
// The row stands higher with both hands, to make room for the lower staff.
constexpr float kBothHandsY = -430;
// Y grows upwards, so -530 lies 100 below the row for both hands.
constexpr float kOneHandY = -530;

}  // namespace

ScoreViewRhythm::ScoreViewRhythm(MeasureList scoreList, engine::GameObject* parentObject,
                                 std::vector<float> screenSize)
    : _scoreList(std::move(scoreList)),
      _parentObject(parentObject),
      _screenSize(std::move(screenSize)),
      _paramsGetter(&ParamsGetter::Instance()) {
    OnDraw();
}

void ScoreViewRhythm::OnDraw() {
    if (!_parentObject) {
        return;
    }
    engine::Engine& engine = _parentObject->engine();
    const bool both = RhythmModel::Instance().CurrenMode() == RhythmModel::HandsModel::Both;
    engine::GameObject& paragraph = engine.create("Paragraph1", &_parentObject->transform());
    auto& pt = paragraph.transform();
    pt.setLocalScale({1, 1, 1});
    // Anchored to the parent's top left corner with the pivot at the paragraph's own bottom left,
    // so the negative y set below measures down from the parent's top edge.
    pt.setAnchors({0, 1}, {0, 1});
    pt.setPivot({0, 0});
    pt.setSizeDelta({_screenSize.empty() ? 0 : _screenSize[0],
                     static_cast<float>(_paramsGetter->GetParagraphY())});
    pt.setAnchoredPosition({kLeft, both ? kBothHandsY : kOneHandY});
    float x = 0;
    for (std::size_t n = 0; n < _scoreList.size(); ++n) {
        engine::GameObject& measure =
            engine.create("Measure" + std::to_string(n + 1), &paragraph.transform());
        measure.transform().setLocalScale(paragraph.transform().localScale());
        measure.transform().setLocalPosition({x, 0, 0});
        const MeasureViewRhythm view(_scoreList[n], &measure);
        // Lengths of 300 and 250 put the first three measures at x 0, 300 and 550.
        x += static_cast<float>(_scoreList[n]->GetMeasureLength());
    }
}

/*
 * Builds the still head of the staff and, beside it, the clipped window in which the measures
 * scroll. OnDraw() first works out headLenght, because the staff lines, the mask and the measure
 * parent all take their extent or position from it. The staves, clefs and beat go under
 * "HeadView", while the mask is its sibling under "Paragraph1". DrawMeasureParent() comes last and
 * can be overridden.
 */
#include "score/BaseScoreHeadViewFlow.h"

#include <cstdlib>

#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "score/DrawSymbol/BeatView.h"
#include "score/DrawSymbol/HeadView.h"
#include "score/DrawSymbol/LineGlyph.h"
#include "score/DrawSymbol/ParamsGetter.h"

namespace {

constexpr float kLineStroke = 2;
constexpr float kMaskRight = 2296;
constexpr float kMaskHeight = 800;
constexpr float kMaskDrop = 100;  // the mask reaches this far below the paragraph

}  // namespace

BaseScoreHeadViewFlow::BaseScoreHeadViewFlow()
    : _paramsGetter(&ParamsGetter::Instance()), _commonParams(&CommonParams::Instance()) {}

BaseScoreHeadViewFlow::BaseScoreHeadViewFlow(std::shared_ptr<Measure> measure,
                                             engine::GameObject* parentObject,
                                             std::vector<float> screenSize)
    : BaseScoreHeadViewFlow() {
    _measure = std::move(measure);
    _parentObject = parentObject;
    _screenSize = std::move(screenSize);
}

void BaseScoreHeadViewFlow::OnDraw() {
    // Without a measure or a parent nothing is drawn and HeadLenght() stays 0.
    if (!_measure || _parentObject == nullptr) {
        return;
    }
    engine::Engine& engine = _parentObject->engine();
    const ParamsGetter& params = *_paramsGetter;
    const float paragraphY = static_cast<float>(params.GetParagraphY());

    // The paragraph hangs from the top-left corner of its parent.
    engine::GameObject& paragraph = engine.create("Paragraph1", &_parentObject->transform());
    auto& pt = paragraph.transform();
    pt.setLocalScale({1, 1, 1});
    pt.setAnchors({0, 1}, {0, 1});
    pt.setPivot({0, 0});
    pt.setSizeDelta({_screenSize.empty() ? 0 : _screenSize[0], paragraphY});
    // With the pivot at the bottom left, the paragraph's lower edge lies paragraphY below the
    // parent's top. Its height is paragraphY too, so its upper edge meets the parent's top.
    pt.setAnchoredPosition({80, -paragraphY});

    engine::GameObject& head = engine.create("HeadView", &pt);
    head.transform().setLocalScale(_parentObject->transform().localScale());
    head.transform().setLocalPosition({0, 0, 0});

    const auto heads = _measure->GetHead();
    const auto fifths = heads[0] ? NumberText::ParseInt(heads[0]->GetFifths()) : std::nullopt;
    // The width is added to the member, which starts at 0, so OnDraw() is to be called once per
    // object.
    headLenght += static_cast<float>(params.GetHeadWidth() + params.GetBeatWidth());
    // Flats have negative fifths but need as much room as sharps: "-3" gives 60 pixels, which puts
    // the beat at x = 100. A missing or unreadable key takes no room.
    beatStartX = fifths ? 20.f * static_cast<float>(std::llabs(*fifths)) : 0;
    headLenght += beatStartX;

    // Must exist before DrawStaff(), since DrawLine() puts its lines under it.
    _measureLines = &engine.create("Lines", &head.transform());
    _measureLines->transform().setLocalPosition({0, 0, 0});
    // The two staves lie at equal distances on either side of the total height.
    DrawStaff(params.GetTotalHeight() + params.GetStaffCenterPosition());
    DrawStaff(params.GetTotalHeight() - params.GetStaffCenterPosition());

    engine::GameObject& highHead = engine.create("HighHead", &head.transform());
    highHead.transform().setLocalPosition({0, 0, 0});
    HeadView{heads[0], &highHead};
    engine::GameObject& lowHead = engine.create("LowHead", &head.transform());
    lowHead.transform().setLocalPosition({0, 0, 0});
    HeadView{heads[1], &lowHead};

    engine::GameObject& beat = engine.create("Beat", &head.transform());
    beat.transform().setLocalPosition({beatStartX + 40, 0, 0});
    BeatView::Create<BeatView>(_measure->GetBeat(), &beat);

    engine::GameObject& mask = engine.create("measureParentMask", &pt);
    auto& mt = mask.transform();
    mt.setPivot({0, 0});
    mt.setAnchors({0, 0}, {0, 0});
    // The width shrinks as the head grows, which keeps the right edge at 2296: a head of 300
    // leaves 1996. Vertically the mask runs from 100 below the paragraph's lower edge to 700 above
    // it.
    mt.setSizeDelta({kMaskRight - headLenght, kMaskHeight});
    mt.setLocalPosition({headLenght, -kMaskDrop, 0});
    auto& image = mask.addComponent<ui::Image>();
    // All but transparent, and closed to pointer hits, so the image neither hides the staff nor
    // takes its input.
    image.color = {1, 1, 1, 1 / 255.f};
    image.raycastTarget = false;
    mask.addComponent<ui::RectMask2D>();
    DrawMeasureParent(mask);
}

// Draws five lines spaced by the unit around middleY: for middleY 200 and a unit of 20 they lie at
// 160, 180, 200, 220 and 240. The bar lines at both ends join the outermost two.
void BaseScoreHeadViewFlow::DrawStaff(int middleY) {
    const int u = _paramsGetter->unit;
    for (int i = -2; i <= 2; ++i) {
        const float y = static_cast<float>(middleY + i * u);
        // The outer lines are a pixel thicker.
        DrawLine(0, (i == -2 || i == 2) ? y + 1 : y, headLenght, y);
    }
    const float bottom = static_cast<float>(middleY - 2 * u);
    const float top = static_cast<float>(middleY + 2 * u);
    const int startEnd = _measure->GetIsStartEnd();
    // The left bar line gets the extra pixel in the first measure of the score, the right one in
    // the last.
    DrawLine(startEnd == 1 ? 1 : 0, bottom, 0, top);
    DrawLine(startEnd == 2 ? headLenght + 1 : headLenght, bottom, headLenght, top);
}

void BaseScoreHeadViewFlow::DrawLine(float startX, float startY, float stopX, float stopY) {
    LineGlyph::Draw(*_measureLines, startX, startY, stopX, stopY, kLineStroke,
                    _measureLines->transform().localScale().x);
}

void BaseScoreHeadViewFlow::DrawMeasureParent(engine::GameObject& parentMaskRectTransform) {
    engine::GameObject& parent = parentMaskRectTransform.engine().create(
        "measureParent", &parentMaskRectTransform.transform());
    parent.transform().setLocalScale(parentMaskRectTransform.transform().localScale());
    // Undoes the mask's own offset, so the origin lies at x = 2, y = 0 of the paragraph. With a
    // head of 300 the parent sits at -298 inside the mask, and a measure placed at HeadLenght()
    // starts 2 pixels inside its left edge.
    parent.transform().setLocalPosition({2 - headLenght, kMaskDrop, 0});
}

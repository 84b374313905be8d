/*
 * Bends a tie's three points into a cubic curve and hands its samples to a polyline object; with
 * fewer than three points it draws nothing.
 */
#include "score/DrawSymbol/TieView.h"

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Polyline.h"
#include "score/DrawSymbol/BezierUtils.h"

void TieView::OnDraw(engine::GameObject& parentObject, engine::Vec2 origin) const {
    if (point.size() < 3) {
        return;
    }
    const engine::Vec3 p0 = point[0], p1 = point[1], p2 = point[2];
    // The controls lie a sixth of the width to either side of the middle point: for x from 0 to 60
    // with the middle at 30, k is 10 and they stand at 20 and 40.
    const float k = (p2.x - p0.x) / 3 * 0.5f;
    const auto samples = BezierUtils::GetThreePowerBeizerList(
        p0, {p1.x - k, p1.y, p1.z}, {p1.x + k, p1.y, p1.z}, p2, segmentNum);
    engine::GameObject* tie = parentObject.engine().instantiate(CommonParams::Instance().TiedLine(),
                                                                &parentObject.transform());
    if (tie == nullptr) {
        return;
    }
    tie->transform().setLocalPosition({origin.x, origin.y, 0});
    if (auto* line = tie->getComponent<ui::Polyline>()) {
        line->points.clear();
        for (const auto& sample : samples) {
            line->points.push_back(sample.xy());
        }
    }
}

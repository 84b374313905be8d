/*
 * Restacks the active children on every late update, then fits the object's height to them.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace ui {

void VerticalLayoutGroup::lateUpdate() {
    engine::Transform& self = transform();
    // Runs downwards from the top edge. With padding 10, spacing 5 and heights 20 and 30, it ends
    // at -65, giving a height of 75.
    float y = -padding;
    bool first = true;
    for (engine::Transform* child : self.children()) {
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        if (!first) {
            y -= spacing;
        }
        first = false;
        const float height = child->rectSize().y;
        child->setAnchors({0.5f, 1}, {0.5f, 1});
        child->setAnchoredPosition({0, y - height * (1 - child->pivot().y)});
        y -= height;
    }
    self.setRectSize({self.rectSize().x, padding - y});
}

}  // namespace ui

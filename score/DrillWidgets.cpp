/*
 * Changes drill widgets through static helpers that keep no state between calls and do nothing
 * when the object or component they need is null.
 */
#include "score/DrillWidgets.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void DrillWidgets::SetFill(engine::GameObject* bar, float fill) {
    if (auto* image = bar ? bar->getComponent<ui::Image>() : nullptr) {
        image->fillAmount = std::clamp(fill, 0.f, 1.f);
    }
}

void DrillWidgets::LightStar(engine::GameObject* star) {
    if (auto* animator = star ? star->getComponent<engine::Animator>() : nullptr) {
        // Clearing toGrey first leaves only toYellow pending of the two.
        animator->resetTrigger("toGrey");
        animator->setTrigger("toYellow");
    }
}

void DrillWidgets::ShowLabels(engine::GameObject* staff, const std::string& name, bool shown) {
    if (!staff) {
        return;
    }
    // Depth-first walk with its own stack. The staff itself is not tested, and children of a match
    // are pushed too, so nested matches are switched as well.
    std::vector<engine::Transform*> pending{&staff->transform()};
    while (!pending.empty()) {
        engine::Transform* t = pending.back();
        pending.pop_back();
        for (engine::Transform* child : t->children()) {
            if (child->gameObject().name() == name) {
                child->gameObject().setActive(shown);
            }
            pending.push_back(child);
        }
    }
}

/*
 * Waits, then finds the panel through the count-down text and switches it on or off.
 */
#include "score/MessagePanel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kMessagePanelSibling = 4;

}  // namespace

engine::Routine MessagePanelRoutine(engine::Ref<ui::Text> countDownNumberText, bool isShow,
                                    float waitTime) {
    if (waitTime > 0) {
        co_await engine::WaitSeconds{waitTime};
    } else {
        co_await engine::NextFrame{};
    }
    // Locked only after the wait, because the text may vanish meanwhile; without a text or a
    // parent the routine ends and changes nothing.
    auto text = countDownNumberText.lock();
    engine::Transform* panel = text ? text->transform().parent() : nullptr;
    if (!panel) {
        co_return;
    }
    panel->setSiblingIndex(kMessagePanelSibling);
    panel->gameObject().setActive(isShow);
}

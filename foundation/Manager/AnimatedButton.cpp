/*
 * Turns a pointer press into an animator trigger at once and a click event after a short delay,
 * both by way of Press.
 */
#include "foundation/Manager/AnimatedButton.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

namespace {
constexpr float kClickDelay = 0.1f;
}

void AnimatedButton::start() {
    m_animator = gameObject().getComponent<engine::Animator>();
}

void AnimatedButton::onPointerDown(ui::PointerEventData& e) {
    // Only this pointer path tests interactable; a direct Press call needs just an active, enabled
    // component.
    if (e.button == 0 && interactable)
        Press();
}

void AnimatedButton::Press() {
    if (!isActiveAndEnabled())
        return;
    if (m_animator)
        m_animator->setTrigger("Pressed");
    invoke("InvokeOnClickAction", kClickDelay, [this] { onClick.invoke(); });
}

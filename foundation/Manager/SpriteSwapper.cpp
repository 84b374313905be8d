/*
 * Flips a two-state flag and shows the matching sprite on the image found in awake.
 */
#include "foundation/Manager/SpriteSwapper.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void SpriteSwapper::awake() {
    m_image = gameObject().getComponent<ui::Image>();
}

void SpriteSwapper::SwapSprite() {
    // The flag starts true, so the first call shows disabledSprite. It flips even without an
    // image.
    m_swapped = !m_swapped;
    if (m_image)
        m_image->sprite = m_swapped ? enabledSprite : disabledSprite;
}

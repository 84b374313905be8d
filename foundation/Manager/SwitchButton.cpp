/*
 * Starts from the stored flag, where 1 means on, and swaps the sprite once if it is off. Toggle
 * applies and stores a change; ToggleSprite leaves both to the slider that made it.
 */
#include "foundation/Manager/SwitchButton.h"

#include "foundation/Manager/SoundSwitchPrefs.h"
#include "foundation/Manager/SpriteSwapper.h"
#include "platform/engine/GameObject.h"

void SwitchButton::start() {
    m_spriteSwapper = gameObject().getComponent<SpriteSwapper>();
    m_on = SoundSwitchPrefs::Get(key_, 0) == 1;
    if (!m_on && m_spriteSwapper)
        m_spriteSwapper->SwapSprite();
}

void SwitchButton::Toggle() {
    m_on = !m_on;
    applyVolume(m_on);
    SoundSwitchPrefs::Set(key_, m_on ? 1 : 0);
}

void SwitchButton::ToggleSprite() {
    m_on = !m_on;
    if (m_spriteSwapper)
        m_spriteSwapper->SwapSprite();
}

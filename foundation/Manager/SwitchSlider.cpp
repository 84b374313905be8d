/*
 * Loads a slider from a stored switch at start; on Switch it passes the value to the volume hook,
 * the store and the button's sprite, in that order.
 */
#include "foundation/Manager/SwitchSlider.h"

#include "foundation/Manager/SoundSwitchPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Controls.h"

void SwitchSlider::start() {
    slider_ = gameObject().getComponent<ui::Slider>();
    // Shown without applying: the switch is already in effect.
    if (slider_)
        slider_->setValue(static_cast<float>(SoundSwitchPrefs::Get(key_, 1)), false);
    if (engine::GameObject* button = engine().find(buttonPath_))
        button_ = button->handle();
}

void SwitchSlider::Switch() {
    if (!slider_)
        return;
    const float value = slider_->value();
    applyVolume(value);
    SoundSwitchPrefs::Set(key_, static_cast<int>(value));
    // With no live button the value is still applied and stored.
    if (auto button = button_.lock())
        toggleButtonSprite(*button);
}

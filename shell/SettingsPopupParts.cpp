/*
 * Lets the settings popups reach their controls through weak handles. A lookup gives null when the
 * object is gone or lacks the component, and the helpers built on it then read false or do
 * nothing, so callers can leave a control unset.
 */
#include "shell/SettingsPopupParts.h"

#include "foundation/Manager/MusicManager.h"
#include "foundation/Manager/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Controls.h"

// The lock ends on return, so the raw pointer is for use at once and must not be kept.
ui::Toggle* SettingsPopupParts::ToggleOf(const std::weak_ptr<engine::GameObject>& object) {
    auto o = object.lock();
    return o ? o->getComponent<ui::Toggle>() : nullptr;
}

ui::Slider* SettingsPopupParts::SliderOf(const std::weak_ptr<engine::GameObject>& object) {
    auto o = object.lock();
    return o ? o->getComponent<ui::Slider>() : nullptr;
}

bool SettingsPopupParts::IsOn(const std::weak_ptr<engine::GameObject>& object) {
    const ui::Toggle* toggle = ToggleOf(object);
    return toggle && toggle->isOn();
}

void SettingsPopupParts::SwitchOn(const std::weak_ptr<engine::GameObject>& object) {
    if (ui::Toggle* toggle = ToggleOf(object)) {
        toggle->setIsOn(true);
    }
}

void SettingsPopupParts::ApplySwitches(const std::weak_ptr<engine::GameObject>& music,
                                       const std::weak_ptr<engine::GameObject>& sounds) {
    if (auto o = music.lock()) {
        if (auto* manager = o->getComponent<MusicManager>()) {
            manager->SwitchMusic();
        }
    }
    if (auto o = sounds.lock()) {
        if (auto* manager = o->getComponent<SoundManager>()) {
            manager->SwitchSound();
        }
    }
}

// Callers store their settings first, because the reloaded scene reads them as it starts.
void SettingsPopupParts::ReloadScene(engine::Engine& engine) {
    engine.loadScene(engine.activeSceneIndex());
}

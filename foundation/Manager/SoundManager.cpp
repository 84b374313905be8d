#include "foundation/Manager/SoundManager.h"

#include "foundation/Manager/SceneAudioSource.h"
#include "foundation/Manager/SoundButton.h"
#include "foundation/Manager/SoundSwitchPrefs.h"
#include "platform/engine/GameObject.h"

SoundManager::SoundManager() : SwitchSlider(SoundSwitchPrefs::kSoundOn, "SoundButton/Button") {}

void SoundManager::applyVolume(float value) {
    SceneAudioSource::SetListenerVolume(value * 0.5f);
}

void SoundManager::toggleButtonSprite(engine::GameObject& button) {
    if (auto* b = button.getComponent<SoundButton>())
        b->ToggleSprite();
}

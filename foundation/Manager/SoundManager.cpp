/*
 * Gives the base slider the sound key and its paired button's path, and maps slider values to the
 * listener volume.
 */
#include "foundation/Manager/SoundManager.h"

#include "foundation/Manager/SoundButton.h"
#include "foundation/Manager/SoundSwitchPrefs.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/GameObject.h"

SoundManager::SoundManager() : SwitchSlider(SoundSwitchPrefs::kSoundOn, "SoundButton/Button") {}

void SoundManager::applyVolume(float value) {
    // A value of 1 gives 0.5, the level SoundButton sets for on.
    audio::AudioListener::setVolume(value * 0.5f);
}

void SoundManager::toggleButtonSprite(engine::GameObject& button) {
    if (auto* b = button.getComponent<SoundButton>())
        b->ToggleSprite();
}

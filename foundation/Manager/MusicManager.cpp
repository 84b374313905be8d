/*
 * Gives the base slider the music key and the path of its paired button, and maps slider values to
 * the music source's volume.
 */
#include "foundation/Manager/MusicManager.h"

#include "foundation/Manager/BackgroundMusic.h"
#include "foundation/Manager/MusicButton.h"
#include "foundation/Manager/SoundSwitchPrefs.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"

MusicManager::MusicManager() : SwitchSlider(SoundSwitchPrefs::kMusicOn, "MusicButton/Button") {}

void MusicManager::applyVolume(float value) {
    if (auto* music = BackgroundMusic::SceneSource(engine()))
        music->setVolume(value * 0.1f);
}

void MusicManager::toggleButtonSprite(engine::GameObject& button) {
    if (auto* b = button.getComponent<MusicButton>())
        b->ToggleSprite();
}

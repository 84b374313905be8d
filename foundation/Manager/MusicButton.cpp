/*
 * Supplies the base switch with the music key and turns its state into a volume on the scene's
 * music source, if there is one.
 */
#include "foundation/Manager/MusicButton.h"

#include "foundation/Manager/BackgroundMusic.h"
#include "foundation/Manager/SoundSwitchPrefs.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"

MusicButton::MusicButton() : SwitchButton(SoundSwitchPrefs::kMusicOn) {}

void MusicButton::applyVolume(bool on) {
    if (auto* music = BackgroundMusic::SceneSource(engine()))
        music->setVolume(on ? 0.1f : 0.f);
}

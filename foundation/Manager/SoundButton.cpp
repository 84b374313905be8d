/*
 * Supplies the base switch with the sound key and maps its state to the listener volume, not to a
 * single source.
 */
#include "foundation/Manager/SoundButton.h"

#include "foundation/Manager/SoundSwitchPrefs.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"

SoundButton::SoundButton() : SwitchButton(SoundSwitchPrefs::kSoundOn) {}

void SoundButton::applyVolume(bool on) {
    audio::AudioListener::setVolume(on ? 0.5f : 0.f);
}

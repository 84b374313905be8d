#include "foundation/Manager/SoundButton.h"

#include "foundation/Manager/SceneAudioSource.h"
#include "foundation/Manager/SoundSwitchPrefs.h"

SoundButton::SoundButton() : SwitchButton(SoundSwitchPrefs::kSoundOn) {}

void SoundButton::applyVolume(bool on) {
    SceneAudioSource::SetListenerVolume(on ? 0.5f : 0.f);
}

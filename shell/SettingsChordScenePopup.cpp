/*
 * Puts the stored chord input type on two radio toggles and, on confirming, writes the choice back
 * and reloads the scene. The type is 2 for radio2 and 1 for radio1, a mapping that start() and
 * confirmPopup() must share.
 */
#include "shell/SettingsChordScenePopup.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "shell/SettingsPopupParts.h"

SettingsChordScenePopup::SettingsChordScenePopup() : _commonParams(&CommonParams::Instance()) {}

void SettingsChordScenePopup::start() {
    // A stored value other than 2 selects radio1.
    SettingsPopupParts::SwitchOn(CacheUserParameter::Instance().getChordPitchType() == 2 ? radio2
                                                                                         : radio1);
}

void SettingsChordScenePopup::confirmPopup() {
    SettingsPopupParts::ApplySwitches(sliderMusic, sliderSounds);
    // The chord model hears of the new input type through the settings store.
    const bool played = SettingsPopupParts::IsOn(radio2);
    CacheUserParameter::Instance().setChordPitchType(played ? 2 : 1);
    _commonParams->pianoPickBool = played;
    SettingsPopupParts::ReloadScene(engine());
}

/*
 * Swaps the label and the storage of the key picker for the Song mode's, while the button layout,
 * the click order and the scene reload are inherited.
 */
#include "score/UIKeySongImpl.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "score/ModeAndKey.h"

// Only the key is used; unlike the base label, this one shows no level.
std::string UIKeySongImpl::getKeyButtonText(const std::string& key, const std::string&,
                                            const std::string&, const std::string&) {
    return CommonParams::KeyToDisplay(key) + " 调";
}

void UIKeySongImpl::keyButtonClick(const std::string& key, const std::string& key_SH,
                                   const std::string& key_scale, const std::string& mode) {
    // The model argument must be the same here and in currentModeAndKey, or a saved choice would
    // not be found when the scene reloads.
    CacheUserParameter::Instance().SetCurrentModeAndKey(
        CacheUserParameter::MODEL_SONG, mode + "|" + key + "|" + key_SH + "|" + key_scale);
}

std::string UIKeySongImpl::currentModeAndKey() {
    return ModeAndKey::ParseOrDefault(CacheUserParameter::Instance().GetCurrentModeAndKey(
                                          CacheUserParameter::MODEL_SONG, MODE_DEFAULT_MODEKEY))
        .ToString();
}

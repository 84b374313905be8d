/*
 * Builds the key buttons when the picker starts and handles a choice. The saved text supplies the
 * mode, which goes into each button's label and saved value. A click first stores the choice
 * through the virtual keyButtonClick and then calls Chosen, which reloads the scene. Subclasses
 * change the label and the place of storage by overriding the virtual methods, while the layout
 * and the reload stay here.
 */
#include "score/UIKeyController.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "score/KeyBoxButtons.h"
#include "score/ModeAndKey.h"

void UIKeyController::start() {
    modeKey = currentModeAndKey();
    greateKeyBox(ModeAndKey::ParseOrDefault(modeKey).mode);
}

void UIKeyController::greateKeyBox(const std::string& mode) {
    auto box = keyBox.lock();
    KeyBoxButtons buttons;
    if (!box || !buttons.Begin(*box, keyButtonTemplate))
        return;
    // The Aeolian keys would be listed for the whole Aeolian mode text only, which the
    // two-digit mode id never is: the box always lists the major keys.
    const auto& rows = MODE_IONIAN_KEYS;
    for (size_t i = 0; i < rows.size(); ++i) {
        const KeyRow& row = rows[i];
        const auto n = static_cast<float>(i);
        // Four columns 250 apart, with rows at -50, -160 and -270: index 5 lands at x 250, y -160.
        const float dx = 250 * (i < 4 ? n : i < 8 ? n - 4 : n - 8);
        const float dy = i < 4 ? -50.f : i < 8 ? -160.f : -270.f;
        const std::string name = std::string("key") + row.key;
        // The last key of the table, "D$", is shown as unavailable and gets no click action.
        if (i + 1 == rows.size()) {
            buttons.AddUnavailable(name, dx, dy, devSourceImage);
            continue;
        }
        // The action holds its own copies of row and mode, because it runs long after this method
        // has returned.
        buttons.Add(name, dx, dy, getKeyButtonText(row.key, row.key_SH, row.key_scale, mode),
                    [this, row, mode] {
                        // The save must come before the reload, since the picker reads the saved
                        // text again when it starts.
                        keyButtonClick(row.key, row.key_SH, row.key_scale, mode);
                        Chosen();
                    });
    }
    buttons.End();
}

void UIKeyController::Chosen() {
    if (auto box = keyBox.lock())
        box->setActive(false);
    // Last: outside a frame the load destroys this picker at once.
    engine().loadScene(engine().activeSceneIndex());
}

void UIKeyController::ShowKeyBox() {
    if (auto box = keyBox.lock())
        box->setActive(!box->activeSelf());
}

void UIKeyController::closeMyself() {
    gameObject().setActive(false);
}

std::string UIKeyController::getKeyButtonText(const std::string& key, const std::string& key_SH,
                                              const std::string& key_scale,
                                              const std::string& mode) {
    // Levels are looked up by the Stave prefix plus the same four fields that a click saves, so G
    // in mode "01" ends in "01|G|4|1". A different field order here would miss the saved level.
    const int level = CacheUserParameter::Instance().getModelMaxLevel(
        std::string(CacheUserParameter::MODEL_STAVE) + mode + "|" + key + "|" + key_SH + "|" +
        key_scale);
    return CommonParams::KeyToDisplay(key) + "  " + std::to_string(level) + "级";
}

void UIKeyController::keyButtonClick(const std::string& key, const std::string& key_SH,
                                     const std::string& key_scale, const std::string& mode) {
    CacheUserParameter::Instance().SetCurrentModeAndKey(mode + "|" + key + "|" + key_SH + "|" +
                                                        key_scale);
}

std::string UIKeyController::currentModeAndKey() {
    return ModeAndKey::ParseOrDefault(CacheUserParameter::Instance().GetCurrentModeAndKey())
        .ToString();
}

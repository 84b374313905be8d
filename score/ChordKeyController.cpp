/*
 * Builds the chord-group picker and carries a choice through to a scene reload. start() resolves
 * the saved group into modeKey, then lays out one button per table entry. A click stores the group
 * id, hides the box and reloads the active scene, so the new choice is read back through
 * currentModeAndKey() on the next start.
 */
#include "score/ChordKeyController.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "score/KeyBoxButtons.h"

std::string ChordKeyController::KeyToDisplay(std::string_view key) {
    for (const ChordGroup& group : MODE_IONIAN_KEYS)
        if (key == group.id)
            return group.name;
    return "";
}

void ChordKeyController::start() {
    modeKey = currentModeAndKey();
    greateKeyBox();
}

void ChordKeyController::greateKeyBox() {
    auto box = keyBox.lock();
    KeyBoxButtons buttons;
    if (!box || !buttons.Begin(*box, keyButtonTemplate))
        return;
    // Buttons stand 350 apart, at dx 0 and 350 for the two entries.
    for (size_t i = 0; i < MODE_IONIAN_KEYS.size(); ++i) {
        const ChordGroup& group = MODE_IONIAN_KEYS[i];
        const float dx = 350 * static_cast<float>(i);
        const std::string name = std::string("key") + group.id;
        // The last entry is the unavailable one by position, not by id, so a new group must go
        // before it.
        if (i + 1 == MODE_IONIAN_KEYS.size()) {
            buttons.AddUnavailable(name, dx, -50, devSourceImage);
            continue;
        }
        // Copied into the callback, which runs long after this loop has ended.
        const std::string id = group.id;
        buttons.Add(name, dx, -50, std::string(group.name) + " " + getKeyButtonText(id),
                    [this, id] {
                        keyButtonClick(id);
                        if (auto b = keyBox.lock())
                            b->setActive(false);
                        // Last: outside a frame the load destroys this picker at once.
                        engine().loadScene(engine().activeSceneIndex());
                    });
    }
    buttons.End();
}

void ChordKeyController::ShowKeyBox() {
    if (auto box = keyBox.lock())
        box->setActive(!box->activeSelf());
}

void ChordKeyController::closeMyself() {
    gameObject().setActive(false);
}

std::string ChordKeyController::getKeyButtonText(const std::string& mode) {
    const int level = CacheUserParameter::Instance().getModelMaxLevel(
        std::string(CacheUserParameter::MODEL_CHORD) + mode);
    return std::to_string(level) + "级";
}

void ChordKeyController::keyButtonClick(const std::string& mode) {
    CacheUserParameter::Instance().SetCurrentChordKey(CacheUserParameter::MODEL_CHORD, mode);
}

std::string ChordKeyController::currentModeAndKey() {
    const std::string saved =
        CacheUserParameter::Instance().GetCurrentChordKey(CacheUserParameter::MODEL_CHORD);
    // An empty display name marks an unknown id, so every group in the table needs a non-empty
    // name.
    return KeyToDisplay(saved).empty() ? MODE_DEFAULT_CHORDKEY : saved;
}

/*
 * Builds a keyboard inside the opened popup and writes finger numbers on its keys. At start the
 * saved key is read, the white and then the black keys are created, and the key that begins the
 * scale is remembered. The hand buttons then only rewrite texts and colours, using the stored key,
 * table and first key, so they depend on start having run.
 */
#include "score/FingeringController.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/KeyboardLayout.h"
#include "score/ModeAndKey.h"
#include "score/UIKeyController.h"

namespace {

// Only the width is replaced; the height stays as the template has it. Gives null when the
// template cannot be instantiated.
engine::GameObject* AddKey(engine::GameObject& area, const std::string& templ,
                           std::string_view name, float width, engine::Vec3 at) {
    engine::GameObject* key = area.engine().instantiate(templ, &area.transform());
    if (!key)
        return nullptr;
    key->setName(std::string(name));
    key->transform().setRectSize({width, key->transform().rectSize().y});
    key->transform().setLocalPosition(at);
    return key;
}

// The handle is stored even if the key has no image, because the finger numbers are measured from
// this key's position.
void MarkFirstKey(engine::GameObject& key, const std::shared_ptr<const render::Sprite>& sprite,
                  std::weak_ptr<engine::GameObject>& nowKeyGB) {
    if (auto* image = key.getComponent<ui::Image>())
        image->sprite = sprite;
    nowKeyGB = key.handle();
}

void SetLabel(const std::weak_ptr<ui::Text>& label, const std::string& text) {
    if (auto t = label.lock())
        t->setText(text);
}

}  // namespace

// Looked up again on every call, so a popup that has gone gives null instead of a stale pointer.
engine::GameObject* FingeringController::KeyboardArea() const {
    engine::GameObject* popup = engine().find(kPopup);
    return popup ? popup->find(kKeyboardArea) : nullptr;
}

void FingeringController::start() {
    modeKey = ModeAndKey::ParseOrDefault(CacheUserParameter::Instance().GetCurrentModeAndKey())
                  .ToString();
    key_ = ModeAndKey::ParseOrDefault(modeKey).key;
    // The chart always shows the major fingering, whatever the chosen mode.
    const std::string_view ionian = UIKeyController::MODE_IONIAN;
    // The text after the bar is shown and the text before it picks the fingering table. With no
    // bar both parts would be the whole string, since npos + 1 wraps to 0.
    SetLabel(modeText, std::string(ionian.substr(ionian.find('|') + 1)));
    SetLabel(keyText, CommonParams::KeyToDisplay(key_));
    SetLabel(handText, "右手");
    fingeringMode = &CommonParams::GetFingeringCodeByMode(ionian.substr(0, ionian.find('|')));

    engine::GameObject* area = KeyboardArea();
    if (!area)
        return;
    // Ten units are kept out of the division: an area 1410 wide gives w = 100, with white keys at
    // x = 6, 106 and so on up to 1306.
    const float w = (area->transform().rectSize().x - 10) / 14;
    for (size_t i = 0; i < CommonParams::PITCH_NAME_WHITE_14.size(); ++i) {
        const std::string_view name = CommonParams::PITCH_NAME_WHITE_14[i];
        engine::GameObject* key =
            AddKey(*area, whiteImage, name, w, {w * static_cast<float>(i) + 6, 0, 0});
        // Only the first seven white keys may start the scale, which leaves the keys to their
        // right for its continuation.
        if (key && i <= 6 && name == key_)
            MarkFirstKey(*key, keyWhiteSprite, nowKeyGB);
        StatlyManager::Event("stave", "打开指法");
    }
    for (size_t i = 0; i < CommonParams::PITCH_NAME_BLACK_10.size(); ++i) {
        const std::string_view name = CommonParams::PITCH_NAME_BLACK_10[i];
        engine::GameObject* key =
            AddKey(*area, blackImage, name, w - 30, {KeyboardLayout::blackKeyX14[i], 0, 0});
        if (key && i <= 4 && CommonParams::IsSameNote(key_, name))
            MarkFirstKey(*key, keyBlackSprite, nowKeyGB);
    }
    // Must come after both loops, as it works on the keys that exist and on the first key they
    // recorded.
    updateKBFingeringText(1);
}

// Any value other than 1 is coloured and labelled as the left hand.
void FingeringController::updateKBFingeringText(int hand) {
    const engine::Color colour = hand == 1 ? kRightHand : kLeftHand;
    SetLabel(handText, hand == 1 ? "右手" : "左手");
    if (auto t = handText.lock())
        t->color = colour;
    codeStr = fingeringMode ? CommonParams::GetFingerCode(*fingeringMode, hand, key_) : "";
    engine::GameObject* area = KeyboardArea();
    if (!area)
        return;
    auto first = nowKeyGB.lock();
    // Without a first key the distances are taken from x = 0.
    const float firstX = first ? first->transform().localPosition().x : 0;
    for (engine::Transform* child : area->transform().children()) {
        engine::Transform* finger = child->find("FingeringText");
        if (!finger)
            continue;
        child->gameObject().setActive(true);
        if (engine::Transform* label = child->find("StepShowText"))
            label->gameObject().setActive(false);
        finger->gameObject().setActive(true);
        // Keys left of the first one get an empty number. The others tell the lookup whether they
        // lie within 500 units: with the first key at 306, the key at 706 (dx 400) passes true and
        // the one at 906 (dx 600) passes false.
        const float dx = child->localPosition().x - firstX;
        std::string number;
        if (dx >= 0)
            number =
                CommonParams::GetFingerNumber(codeStr, hand, child->gameObject().name(), dx < 500);
        if (auto* text = finger->gameObject().getComponent<ui::Text>()) {
            text->setText(number);
            text->color = colour;
        }
    }
}

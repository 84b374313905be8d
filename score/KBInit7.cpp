/*
 * Lays out seven white keys and then the black ones across the width of its own object, and writes
 * the white keys' labels. Labelling finds keys by child index, so the white keys have to be
 * created first.
 */
#include "score/KBInit7.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "score/KBEvent.h"
#include "score/KeyboardLayout.h"

namespace {

// The name also becomes the pitch that KBEvent reports and plays when the key is pressed, so it
// must be a note name.
engine::GameObject* AddKey(engine::GameObject& board, const std::string& templ,
                           const std::string& name, float width, engine::Vec3 at) {
    engine::GameObject* key = board.engine().instantiate(templ, &board.transform());
    if (!key)
        return nullptr;
    key->setName(name);
    key->transform().setRectSize({width, key->transform().rectSize().y});
    key->transform().setLocalScale({1, 1, 1});
    key->transform().setLocalPosition(at);
    if (auto* event = key->getComponent<KBEvent>())
        event->pitchString = name;
    return key;
}

}  // namespace

void KBInit7::start() {
    // A board 710 wide gives w = 100: white keys at x = 6 to 606, black keys 70 wide at table
    // positions.
    const float w = (transform().rectSize().x - 10) / 7;
    for (size_t i = 0; i < CommonParams::PITCH_NAME.size(); ++i) {
        AddKey(gameObject(), whiteImage, std::string(CommonParams::PITCH_NAME[i]), w,
               {w * static_cast<float>(i) + 6, 0, 0});
        updateKBShowText();
    }
    for (size_t i = 0; i < KeyboardLayout::halfStep7.size(); ++i)
        AddKey(gameObject(), blackImage, std::string(KeyboardLayout::halfStep7[i]), w - 30,
               {KeyboardLayout::blackKeyX7[i], 0, 0});
}

// Reads the saved type on each call, so calling it again after the setting changes relabels the
// existing keys.
void KBInit7::updateKBShowText() {
    const int type = CacheUserParameter::Instance().getSingleShowNoteType();
    const auto& keys = transform().children();
    // The first bound allows calls while the board is still being filled; the second stops before
    // the black keys.
    for (size_t k = 0; k < keys.size() && k < CommonParams::PITCH_NAME.size(); ++k) {
        engine::Transform* label = keys[k]->find("StepShowText");
        auto* text = label ? label->gameObject().getComponent<ui::Text>() : nullptr;
        if (!text)
            continue;
        switch (type) {
            case 0:
                text->setText(std::string(CommonParams::PITCH_NAME[k]));
                break;
            case 1:
                text->setText(kbShowContent1[k]);
                break;
            case 2:
                text->setText(kbShowContent2[k]);
                break;
            case 3:
                text->setText("");
                break;
            default:
                break;
        }
    }
}

#pragma once

#include <memory>
#include <string>

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace render {
struct Sprite;
}
namespace ui {
class Text;
}

// The fingering chart of the Stave mode: two octaves of keys in the opened popup's keyboard
// area with the major-scale fingers of the saved key, for the right or the left hand.
class FingeringController : public engine::Component {
  public:
    static constexpr const char* kPopup = "FingeringPopup(Clone)";
    static constexpr const char* kKeyboardArea = "HandleKeyboard";
    static constexpr engine::Color kRightHand{77 / 255.f, 158 / 255.f, 236 / 255.f, 1};
    static constexpr engine::Color kLeftHand{255 / 255.f, 126 / 255.f, 234 / 255.f, 1};

    std::string whiteImage = "FingeringWhiteKey";
    std::string blackImage = "FingeringBlackKey";
    std::weak_ptr<ui::Text> modeText, keyText, handText;
    std::shared_ptr<const render::Sprite> keyWhiteSprite, keyBlackSprite;
    std::string modeKey;
    const CommonParams::FingeringTable* fingeringMode = nullptr;
    std::string codeStr;
    // The key of the scale's first note.
    std::weak_ptr<engine::GameObject> nowKeyGB;

    void ClickLeftHand() { updateKBFingeringText(0); }
    void ClickRightHand() { updateKBFingeringText(1); }
    // Shows the fingers of hand 1 (right) or 0 (left) on every key.
    void updateKBFingeringText(int hand);

  protected:
    void start() override;

  private:
    engine::GameObject* KeyboardArea() const;
    std::string key_;
};

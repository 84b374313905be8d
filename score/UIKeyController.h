#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/Util/MonoSingleton.h"

namespace render {
struct Sprite;
}

// The key picker of the Stave mode: a box with a button per major key, labelled with the
// highest level reached in it. A choice is saved as the user's mode-and-key text and the
// scene reloads, so that the mode starts again with it.
class UIKeyController : public MonoSingleton<UIKeyController> {
  public:
    struct KeyRow {
        const char* key;
        const char* key_SH;
        const char* key_scale;
    };
    static constexpr const char* MODE_DEFAULT_MODEKEY = "01|C|0|0";
    static constexpr const char* MODE_IONIAN = "01|伊奥尼亚";
    static constexpr const char* MODE_DORIAN = "02|多利亚";
    static constexpr const char* MODE_PHRYGIAN = "03|弗利几亚";
    static constexpr const char* MODE_LYDIAN = "04|利底亚";
    static constexpr const char* MODE_MIXOLYDIAN = "05|米索利第亚";
    static constexpr const char* MODE_AEOLIAN = "06|爱奥里亚";
    static constexpr const char* MODE_LOCRIAN = "07|洛克里亚";
    static constexpr const char* MODE_AEOLIAN2 = "08|和声小调";
    static constexpr const char* MODE_AEOLIAN3 = "09|旋律小调";
    static constexpr std::array<KeyRow, 8> MODE_IONIAN_KEYS{{{"C", "0", "0"},
                                                             {"D", "1", "2"},
                                                             {"E", "2", "4"},
                                                             {"F", "3", "-1"},
                                                             {"G", "4", "1"},
                                                             {"A", "5", "3"},
                                                             {"B", "6", "5"},
                                                             {"D$", "1", "-5"}}};
    static constexpr std::array<KeyRow, 12> MODE_AEOLIAN_KEYS{{{"C", "0", "0"},
                                                               {"D", "0", "0"},
                                                               {"E", "0", "0"},
                                                               {"F", "0", "0"},
                                                               {"G", "0", "0"},
                                                               {"A", "0", "0"},
                                                               {"B", "0", "0"},
                                                               {"C#", "0", "0"},
                                                               {"E$", "0", "0"},
                                                               {"F#", "0", "0"},
                                                               {"G#", "0", "0"},
                                                               {"B$", "0", "0"}}};

    // The box; it holds the marker "KeyList/KeyClone" of the first button.
    std::weak_ptr<engine::GameObject> keyBox;
    // The object template the buttons are copied from.
    std::string keyButtonTemplate = "KeyClone";
    std::weak_ptr<engine::GameObject> currentText;
    std::shared_ptr<const render::Sprite> devSourceImage;
    std::string modeKey = MODE_DEFAULT_MODEKEY;

    void ShowKeyBox();
    void closeMyself();

    virtual std::string getKeyButtonText(const std::string& key, const std::string& key_SH,
                                         const std::string& key_scale, const std::string& mode);
    virtual void keyButtonClick(const std::string& key, const std::string& key_SH,
                                const std::string& key_scale, const std::string& mode);
    // The saved mode-and-key text, checked: anything but four valid fields reads as the default.
    virtual std::string currentModeAndKey();

  protected:
    void start() override;
    void greateKeyBox(const std::string& mode);
    // Hides the box and reloads the scene after a choice.
    void Chosen();
};

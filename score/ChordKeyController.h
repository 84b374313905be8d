#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Util/MonoSingleton.h"

namespace render {
struct Sprite;
}

// The chord-group picker of the Chord mode: a button per group with the highest level reached
// in it. A choice is saved as the mode's chord key and the scene reloads.
class ChordKeyController : public MonoSingleton<ChordKeyController> {
  public:
    struct ChordGroup {
        const char* id;
        const char* name;
    };
    static constexpr std::array<ChordGroup, 2> MODE_IONIAN_KEYS{
        {{"Major3AndMinor3", "大小三和弦"}, {"test", "开发中"}}};
    static constexpr const char* MODE_DEFAULT_CHORDKEY = "Major3AndMinor3";

    std::weak_ptr<engine::GameObject> keyBox;
    std::string keyButtonTemplate = "KeyClone";
    std::weak_ptr<engine::GameObject> currentText;
    std::shared_ptr<const render::Sprite> devSourceImage;
    std::string modeKey = MODE_DEFAULT_CHORDKEY;

    // The display name of a group id, "" for an id not in the table.
    static std::string KeyToDisplay(std::string_view key);

    void ShowKeyBox();
    void closeMyself();

    virtual std::string getKeyButtonText(const std::string& mode);
    virtual void keyButtonClick(const std::string& mode);
    // The saved group id; one that is not in the table reads as the default.
    virtual std::string currentModeAndKey();

  protected:
    void start() override;
    void greateKeyBox();
};

#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"

// The small one-octave answer keyboard of the Single mode, built from the scene's white and
// black key templates when it starts; the white keys are labelled by the saved label type.
class KBInit7 : public engine::Component {
  public:
    std::string whiteImage = "WhiteKey";
    std::string blackImage = "BlackKey";
    std::array<std::string, 7> kbShowContent1{"do", "re", "mi", "fa", "sol", "la", "ti"};
    std::array<std::string, 7> kbShowContent2{"1", "2", "3", "4", "5", "6", "7"};

    // Relabels the keys: 0 letters, 1 sol-fa names, 2 digits, 3 blank; other types keep them.
    void updateKBShowText();

  protected:
    void start() override;
};

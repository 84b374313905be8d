#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// The display-only 88-key hint keyboard of the score modes: built when it starts, it colours
// the keys the judge asks to be played and gives them their plain colour back afterwards.
class KBInit88 : public engine::Component {
  public:
    static constexpr engine::Color kHintWhite{77 / 255.f, 158 / 255.f, 236 / 255.f, 1};
    static constexpr engine::Color kHintBlack{255 / 255.f, 126 / 255.f, 234 / 255.f, 1};
    static constexpr engine::Color kPlainWhite{1, 1, 1, 1};
    static constexpr engine::Color kPlainBlack{43 / 255.f, 46 / 255.f, 53 / 255.f, 1};

    std::string whiteImage = "WhiteKey";
    std::string blackImage = "BlackKey";
    // The names coloured so far, joined by "|".
    std::string noteListLast;

    // Colours (true) or uncolours (false) the keys named in noteList (names joined by "|");
    // names that are no key of the board are skipped. Uncolouring with an empty list restores
    // every key coloured so far.
    void ShowKeyBoard(const std::string& noteList, bool isChangeColorBool);

  protected:
    void start() override;

  private:
    void Paint(const std::string& noteList, bool hint);
};

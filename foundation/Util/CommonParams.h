#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/Util/BaseSingletonManager.h"

// State shared by the practice modes, the score engine and the pitch detector.
class CommonParams : public BaseSingletonManager<CommonParams> {
  public:
    // White-key letters in scale order.
    static constexpr std::array<std::string_view, 7> PITCH_NAME{"C", "D", "E", "F", "G", "A", "B"};

    // MusicXML text of the score about to be read; each mode writes it before it reads a score.
    std::string xmlText;

    void ClearXmlText();

  private:
    friend class BaseSingletonManager<CommonParams>;
    CommonParams() = default;
};

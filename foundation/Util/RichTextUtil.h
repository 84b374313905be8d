#pragma once

#include <string>
#include <string_view>

#include "foundation/Util/BaseSingletonManager.h"

// Text helpers for labels that show titles and notices.
class RichTextUtil : public BaseSingletonManager<RichTextUtil> {
  public:
    static constexpr std::string_view no_breaking_space = "\u00A0";

    // Spaces become no-break spaces, so a label does not wrap at them.
    std::string textToRich(std::string_view text) const;
    // The display width: 1 for an ASCII character, 2 for every UTF-16 unit of any other.
    int TextLength(std::string_view text) const;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct RichTextColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const RichTextColor&) const = default;
};

// A stretch of text in one style. Unset colour and size mean the text component's own.
struct RichTextRun {
    std::string text;
    std::optional<RichTextColor> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;

    bool operator==(const RichTextRun&) const = default;
};

// Splits rich text into runs, as UI toolkits read their markup: <b>, <i>, <size=N> and
// <color=V> with V a colour name or #RRGGBB / #RRGGBBAA, optionally quoted with " or '.
// Tags nest and must be closed in order; a tag that is unknown, malformed, unclosed or closes
// something other than the innermost open tag stays in the text as written.
std::vector<RichTextRun> parseRichText(std::string_view text);

}  // namespace ui

/*
 * Replaces spaces and measures display width for UTF-8 text.
 */
#include "foundation/Util/RichTextUtil.h"

#include "platform/render/Utf8.h"

std::string RichTextUtil::textToRich(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough: in UTF-8 a space byte never occurs inside a longer character.
    for (char c : text) {
        if (c == ' ')
            out += no_breaking_space;
        else
            out += c;
    }
    return out;
}

int RichTextUtil::TextLength(std::string_view text) const {
    int length = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // nextCodePoint moves pos forward, which ends the loop. "aé" measures 1 + 2 = 3.
        const char32_t cp = render::nextCodePoint(text, pos);
        if (cp < 0x80)
            length += 1;
        else if (cp < 0x10000)
            length += 2;
        else
            length += 4;  // two UTF-16 units
    }
    return length;
}

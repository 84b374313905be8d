/*
 * Decodes UTF-8 one code point at a time, advancing at least one byte per call so that a caller's
 * loop ends. pos must be below text.size() on entry.
 */
#include "platform/render/Utf8.h"

namespace render {

char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos++);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so the next call decodes it afresh.
        if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        cp = (cp << 6) | (byte(pos++) & 0x3F);
    }
    // Rejects overlong forms such as C0 80, surrogates and values past Unicode's end.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    return cp;
}

}  // namespace render

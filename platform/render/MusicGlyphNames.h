#pragma once

#include <span>

namespace render {

struct MusicGlyphName {
    char32_t codePoint;  // the code point the notation views write
    const char* name;    // the glyph's name in Emmentaler
};

// The notation views use an older Emmentaler encoding; the fonts shipped today carry the same
// glyphs at other code points, so each one is found by its glyph name instead.
std::span<const MusicGlyphName> musicGlyphNames();

}  // namespace render

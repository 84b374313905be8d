#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/render/MusicGlyphNames.h"

namespace render {

// Vertical metrics at one size, in the units of that size (pixels or canvas units).
struct FontMetrics {
    float ascender = 0.0f;    // above the baseline, positive
    float descender = 0.0f;   // below the baseline, positive
    float lineHeight = 0.0f;  // baseline to baseline
};

// One face of a font file. Glyphs are found by code point, or by glyph name for the code points
// of a name table (the music font).
class FontFace {
  public:
    // nullptr with a reason when the file is missing or not a font, or a named glyph is absent.
    static std::unique_ptr<FontFace> open(FT_Library library, const std::string& path,
                                          int faceIndex, std::span<const MusicGlyphName> names,
                                          std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face handle() const { return face_; }
    // 0 (the missing-glyph box) when the face lacks the character.
    std::uint32_t glyphIndex(char32_t codePoint) const;
    // Unhinted advance, linear in size, so layout at any scale matches the drawn glyphs.
    float advance(std::uint32_t glyph, float size) const;
    FontMetrics metrics(float size) const;

  private:
    explicit FontFace(FT_Face face) : face_(face) {}

    FT_Face face_;
    std::unordered_map<char32_t, std::uint32_t> named_;
    mutable std::unordered_map<std::uint32_t, float> advanceUnits_;
};

}  // namespace render

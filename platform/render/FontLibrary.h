#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/render/FontFace.h"
#include "platform/render/GlyphCache.h"

namespace render {

using FontId = int;
constexpr FontId kNoFont = -1;

// Owns FreeType, the opened faces and their glyph cache. Not thread-safe: one per render thread.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // kNoFont with a reason on failure. names: code points to find by glyph name (music font).
    FontId open(const std::string& path, int faceIndex, std::span<const MusicGlyphName> names,
                std::string* error);
    // nullptr for an unknown id.
    FontFace* face(FontId id) const;
    // A glyph of a face rendered at pixelSize; an empty bitmap for an unknown id.
    const GlyphBitmap& glyph(FontId id, std::uint32_t glyph, float pixelSize, std::uint8_t style);

  private:
    FT_Library library_ = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces_;
    GlyphCache cache_;
    GlyphBitmap empty_;
};

}  // namespace render

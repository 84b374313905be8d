#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/FontFace.h"
#include "platform/render/Painter.h"

namespace render {

enum GlyphStyle : std::uint8_t { kGlyphRegular = 0, kGlyphBold = 1, kGlyphItalic = 2 };

// A glyph rendered at one pixel size: 8-bit coverage placed relative to the pen on the baseline.
struct GlyphBitmap {
    int left = 0;  // pen to the bitmap's left edge, pixels
    int top = 0;   // baseline up to the bitmap's top row, pixels
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    AlphaMask mask() const { return {width, height, coverage.data()}; }
};

// Rendered glyphs by face, pixel size (1/64 px) and style, kept for the cache's lifetime so
// every frame reuses them. Glyphs are rendered at the size they are shown, never rescaled.
class GlyphCache {
  public:
    const GlyphBitmap& get(int faceId, FontFace& face, std::uint32_t glyph, float pixelSize,
                           std::uint8_t style);

  private:
    struct Key {
        int faceId;
        std::uint32_t glyph;
        std::uint32_t size64;
        std::uint8_t style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    static GlyphBitmap render(FontFace& face, std::uint32_t glyph, std::uint32_t size64,
                              std::uint8_t style);

    std::unordered_map<Key, GlyphBitmap, KeyHash> glyphs_;
    std::size_t bytes_ = 0;
};

}  // namespace render

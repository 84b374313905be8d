#include "platform/render/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include FT_SYNTHESIS_H

namespace render {

namespace {

// Sizes beyond this are not useful on screen and would make huge bitmaps.
constexpr float kMaxPixelSize = 1024.0f;
// Sizes are kept to a quarter pixel (invisible) so that text scaled by an animation does not
// render a new bitmap for every frame's size.
constexpr float kSizeSteps = 4.0f;
// Past this many bytes of bitmaps the cache starts over (animated sizes, many fonts).
constexpr std::size_t kMaxBytes = 64u << 20;

}  // namespace

std::size_t GlyphCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.glyph);
    h = h * 0x9E3779B97F4A7C15ull ^ k.size64;
    h = h * 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(k.faceId) << 8 | k.style);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

const GlyphBitmap& GlyphCache::get(int faceId, FontFace& face, std::uint32_t glyph, float pixelSize,
                                   std::uint8_t style) {
    const float clamped = pixelSize > 0.0f ? std::min(pixelSize, kMaxPixelSize) : 0.0f;
    const auto steps = static_cast<std::uint32_t>(std::lround(clamped * kSizeSteps));
    const Key key{faceId, glyph, steps * static_cast<std::uint32_t>(64.0f / kSizeSteps), style};
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
        GlyphBitmap bitmap = render(face, glyph, key.size64, style);
        if (bytes_ + bitmap.coverage.size() > kMaxBytes) {
            glyphs_.clear();
            bytes_ = 0;
        }
        bytes_ += bitmap.coverage.size();
        it = glyphs_.emplace(key, std::move(bitmap)).first;
    }
    return it->second;
}

GlyphBitmap GlyphCache::render(FontFace& face, std::uint32_t glyph, std::uint32_t size64,
                               std::uint8_t style) {
    GlyphBitmap out;
    FT_Face f = face.handle();
    if (size64 == 0 || FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(size64), 72, 72) != 0) {
        return out;
    }
    // Light hinting snaps only vertically: crisp stems while advances stay linear.
    if (FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_LIGHT) != 0) {
        return out;
    }
    if ((style & kGlyphBold) != 0) {
        FT_GlyphSlot_Embolden(f->glyph);
    }
    if ((style & kGlyphItalic) != 0) {
        FT_GlyphSlot_Oblique(f->glyph);
    }
    if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        return out;
    }
    const FT_Bitmap& bitmap = f->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return out;
    }
    out.left = f->glyph->bitmap_left;
    out.top = f->glyph->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const int pitch = bitmap.pitch;
        // A negative pitch means the rows are stored bottom-up.
        const unsigned char* src =
            pitch >= 0 ? bitmap.buffer + static_cast<std::ptrdiff_t>(y) * pitch
                       : bitmap.buffer + static_cast<std::ptrdiff_t>(out.height - 1 - y) * -pitch;
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(y) * out.width, src,
                    static_cast<std::size_t>(out.width));
    }
    return out;
}

}  // namespace render

/*
 * Draws the glyphs of a laid-out text by asking the FontLibrary for each bitmap at its on-screen
 * size and handing its mask to the Painter. Upright, evenly scaled text goes to whole pixels,
 * while other transforms get a rectangle in local units.
 */
#include "platform/render/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Uniform positive scale, no rotation: glyph bitmaps can be placed on the pixel grid.
bool isPixelAligned(const Transform2D& t) {
    // Scales may differ by up to 1%, so 1.0 by 1.005 still counts as uniform.
    return t.isAxisAligned() && t.a > 0.0f && t.d > 0.0f &&
           std::fabs(t.a - t.d) <= 0.01f * std::max(t.a, t.d);
}

}  // namespace

void drawText(Painter& painter, FontLibrary& fonts, const LaidOutText& text) {
    const Transform2D& t = painter.transform();
    const bool aligned = isPixelAligned(t);
    const float scale = aligned ? t.d : t.uniformScale();
    // Written as a negation so that a NaN scale returns here as well.
    if (!(scale > 0.0f)) {
        return;
    }
    for (const PlacedGlyph& g : text.glyphs) {
        const GlyphBitmap& bitmap = fonts.glyph(text.font, g.glyph, g.size * scale, g.style);
        if (bitmap.width == 0 || bitmap.height == 0) {
            continue;
        }
        if (aligned) {
            const Vec2 pen = t.apply(g.origin);
            // Far off-frame (or NaN) pens are clamped so the pixel arithmetic cannot overflow.
            const auto pixel = [](float v) {
                return static_cast<int>(
                    std::lround(std::isnan(v) ? -1.0e8f : std::clamp(v, -1.0e8f, 1.0e8f)));
            };
            // bitmap.top counts upwards from the baseline while y grows downwards, hence the
            // minus.
            painter.drawMask(bitmap.mask(), pixel(pen.x) + bitmap.left, pixel(pen.y) - bitmap.top,
                             g.color);
        } else {
            // The bitmap is already at screen size and the painter applies the transform again, so
            // its measures are divided by scale: at scale 2, a bitmap 16 pixels wide covers 8
            // local units.
            const RectF dest{g.origin.x + static_cast<float>(bitmap.left) / scale,
                             g.origin.y - static_cast<float>(bitmap.top) / scale,
                             static_cast<float>(bitmap.width) / scale,
                             static_cast<float>(bitmap.height) / scale};
            painter.drawMask(bitmap.mask(), dest, g.color);
        }
    }
}

}  // namespace render

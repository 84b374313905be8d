#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Frame.h"
#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/Transform2D.h"

namespace render {

// How a fill-amount image shows only part of itself, as UI toolkits' filled images do.
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills start at Left or Right, vertical ones at Bottom or Top; a radial fill starts
// at the named side's midpoint and sweeps around the centre.
enum class FillOrigin { Left, Right, Bottom, Top };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1.0f;    // 0..1
    bool clockwise = true;  // radial fills only
};

// 8-bit coverage, e.g. a rendered glyph. Not owned.
struct AlphaMask {
    int width = 0;
    int height = 0;
    const std::uint8_t* data = nullptr;  // width * height bytes, row 0 at the top
};

// Draws into a frame with source-over blending, through an affine transform from local
// coordinates (y down) to frame pixels, limited to a clip rectangle in frame pixels.
// Shapes (rects, rounded rects, circles, polylines) have anti-aliased edges; images follow the
// pixel-centre rule (a pixel is drawn when its centre is inside), so abutting images and
// 9-slice cells meet without seams. The canvas walk sets the transform and clip per node.
class Painter {
  public:
    explicit Painter(Frame& frame);

    Frame& frame() { return frame_; }

    void setTransform(const Transform2D& transform) { transform_ = transform; }
    const Transform2D& transform() const { return transform_; }
    // In frame pixels; always kept inside the frame.
    void setClip(const RectI& clip) { clip_ = clip.intersected(frame_.bounds()); }
    void resetClip() { clip_ = frame_.bounds(); }
    // Narrows the clip to the pixels a local rectangle covers under the transform (masks).
    void clipTo(const RectF& rect);
    const RectI& clip() const { return clip_; }

    void fillRect(const RectF& rect, Color color);
    void fillRoundedRect(const RectF& rect, float radius, Color color);
    void fillCircle(Vec2 center, float radius, Color color);

    // source in texels (y from the top row), stretched over dest with bilinear sampling and
    // multiplied by tint (its alpha included).
    void drawImage(const Texture& texture, const RectF& source, const RectF& dest, Color tint);
    void drawSprite(const Sprite& sprite, const RectF& dest, Color tint);
    // Corners keep their size (scaled by the sprite's border scale), edges and centre stretch.
    void drawSlicedSprite(const Sprite& sprite, const RectF& dest, Color tint);
    void drawFilledSprite(const Sprite& sprite, const RectF& dest, Color tint, const Fill& fill);

    // A line of the given width (local units) through the points, with round joins and caps.
    void drawPolyline(std::span<const Vec2> points, float width, Color color);

    // A mask placed with its top-left at a frame pixel, ignoring the transform: crisp glyphs.
    void drawMask(const AlphaMask& mask, int x, int y, Color color);
    // A mask stretched over dest through the transform (rotated or mirrored glyphs).
    void drawMask(const AlphaMask& mask, const RectF& dest, Color color);

  private:
    template <class Coverage, class SolidSpan>
    void fillCoverage(const RectI& box, Pixel color, Coverage coverage, SolidSpan solid);
    void fillRoundedRectAligned(const RectF& rect, float radius, Pixel color);
    void fillRoundedRectGeneral(const RectF& rect, float radius, Pixel color);
    void drawImageAligned(const Texture& texture, const RectF& source, const RectF& dest,
                          Color tint);
    template <class Sample>
    void drawQuadGeneral(const RectF& dest, Sample sample);
    void drawImageGeneral(const Texture& texture, const RectF& source, const RectF& dest,
                          Color tint, const Fill* radial);
    // Frame pixels around a local rectangle, or around a pixel-space box, within the clip.
    RectI pixelBounds(const RectF& rect, float margin) const;
    RectI boxAround(float x0, float y0, float x1, float y1, float margin) const;

    Frame& frame_;
    Transform2D transform_;
    RectI clip_;
    // Scratch buffers kept between calls so drawing allocates nothing per frame.
    std::vector<std::uint8_t> coverage_;
    std::vector<std::int32_t> columnIndex_;
    std::vector<std::uint16_t> columnWeight_;
    std::vector<Pixel> blended_;
    std::vector<Vec2> points_;
};

}  // namespace render

/*
 * Rasterises shapes, images and coverage masks into a frame, blending premultiplied pixels over
 * what is already there. Rectangles and images take a direct route while the transform is
 * axis-aligned; otherwise pixel centres are mapped back through its inverse into local space.
 * Pixel loops write to frame rows without bounds checks, so they rely on boxes already cut to the
 * clip, which itself stays inside the frame. The transform must be set before a local rectangle is
 * drawn or used as a clip, because it is applied at the time of the call. Scratch buffers are
 * reused between calls, so two threads must not draw with one painter at once.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace render {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Float to pixel index without overflow: far-off (or NaN) coordinates land far outside any clip.
float limitCoordinate(float v) {
    // The limit fits an int with room to spare: the difference of two limited values is at most
    // 2e8, so a box width computed from them cannot overflow.
    return std::isnan(v) ? -1.0e8f : std::clamp(v, -1.0e8f, 1.0e8f);
}
int floorPixel(float v) {
    return static_cast<int>(std::floor(limitCoordinate(v)));
}
int ceilPixel(float v) {
    return static_cast<int>(std::ceil(limitCoordinate(v)));
}
// std::clamp, but NaN gives lo.
float clampOrLow(float v, float lo, float hi) {
    // Any comparison with NaN is false, which sends it to the lo branch.
    return v >= lo ? std::min(v, hi) : lo;
}

// Uses 256, not 255, as full coverage so that scaling can end in a shift by 8. Half coverage gives
// 128, and anything below 1/512 rounds to 0.
std::uint32_t toFactor(float coverage) {
    return static_cast<std::uint32_t>(clamp01(coverage) * 256.0f + 0.5f);
}

// Premultiplied per-channel factors (0..256) that multiply a premultiplied texel by a tint.
struct Tint {
    // The colour factors include the tint's alpha because a premultiplied texel has to fade in all
    // four channels together. Adding 127 rounds the division: red 200 at alpha 128 gives 25727 /
    // 255 = 100.
    explicit Tint(Color c)
        : r(coverageFactor((c.r * c.a + 127) / 255)),
          g(coverageFactor((c.g * c.a + 127) / 255)),
          b(coverageFactor((c.b * c.a + 127) / 255)),
          a(coverageFactor(c.a)),
          identity(c == Color::white()) {}

    Pixel apply(Pixel p) const {
        if (identity) {
            return p;
        }
        // The shift divides by 256, so a factor of 256 returns the channel unchanged (200 * 256 >>
        // 8 = 200).
        return packPixel(((p & 0xFF) * r) >> 8, (((p >> 8) & 0xFF) * g) >> 8,
                         (((p >> 16) & 0xFF) * b) >> 8, ((p >> 24) * a) >> 8);
    }

    std::uint32_t r, g, b, a;
    bool identity;
};

// Where texel centres may be sampled along one axis of a source rectangle, so that bilinear
// filtering never reaches texels outside it (9-slice cells, atlas neighbours).
struct AxisRange {
    // The limits count from texel centres, so texel k is the value k. Start 4 and length 3 in a
    // 16-texel axis give lo 4, hi 6 and maxIndex 6. A source shorter than one texel gets hi equal
    // to lo, which pins sampling to one spot. hi is computed from lo, so lo must stay declared
    // first. The size must be at least 1.
    AxisRange(float start, float length, int size)
        : lo(clampOrLow(start, 0.0f, static_cast<float>(size - 1))),
          hi(clampOrLow(start + length - 1.0f, lo, static_cast<float>(size - 1))),
          maxIndex(std::clamp(ceilPixel(start + length) - 1, 0, size - 1)) {}

    // coordinate: continuous texel coordinate (0 = left edge of texel 0).
    void locate(float coordinate, int& index, std::uint32_t& weight) const {
        // Half a texel is subtracted because texel 0 has its centre at 0.5. With limits 4 to 6,
        // coordinate 5.25 becomes 4.75: index 4, weight 192. Since lo is not negative, the cast
        // below rounds down.
        const float c = clampOrLow(coordinate - 0.5f, lo, hi);
        index = static_cast<int>(c);
        weight = static_cast<std::uint32_t>((c - static_cast<float>(index)) * 256.0f + 0.5f);
        // A fraction of 511/512 or more rounds up to 256, which is the next texel at weight 0.
        if (weight >= 256) {
            weight = 0;
            index = std::min(index + 1, maxIndex);
        }
    }
    // The last texel is its own neighbour, so a blended pair stays inside the source.
    int next(int index) const { return std::min(index + 1, maxIndex); }

    float lo, hi;
    int maxIndex;
};

// Signed distance from a box centred on the origin; normal (when given) receives the direction
// in which the distance grows fastest.
float roundedBoxDistance(float px, float py, float halfWidth, float halfHeight, float radius,
                         Vec2* normal = nullptr) {
    // Measures from the box shrunk by the radius, then takes the radius off the result. With half
    // sizes 10 x 5 and radius 2, the point (12, 0) gives qx = 4 and qy = -3, so the distance is 4
    // + 0 - 2 = 2. Points inside the outline come out negative.
    const float qx = std::fabs(px) - (halfWidth - radius);
    const float qy = std::fabs(py) - (halfHeight - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    if (normal != nullptr) {
        // The distance is computed in one quadrant through fabs, so the signs must be put back for
        // the normal. Within the shrunk box the normal points at the nearer side.
        const float sx = px < 0.0f ? -1.0f : 1.0f;
        const float sy = py < 0.0f ? -1.0f : 1.0f;
        if (outside > 0.0f) {
            *normal = {sx * std::max(qx, 0.0f) / outside, sy * std::max(qy, 0.0f) / outside};
        } else {
            *normal = qx > qy ? Vec2{sx, 0.0f} : Vec2{0.0f, sy};
        }
    }
    return outside + inside - radius;
}

// Area of pixel [i, i + 1) covered by the interval [lo, hi).
float axisCoverage(int i, float lo, float hi) {
    // For the interval [2.25, 5), pixel 2 gets 3 - 2.25 = 0.75. Pixels beyond the interval give a
    // negative difference, which the clamp turns into 0.
    return clamp01(std::min(static_cast<float>(i + 1), hi) - std::max(static_cast<float>(i), lo));
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // Two equal points have no direction; t = 0 then measures the distance to the point itself, so
    // such a segment draws as a dot. Clamping t to the ends is what makes the line caps round.
    float t = len2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0f;
    t = clamp01(t);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Keeps the part of a radial fill swept so far, in the image's normalised coordinates.
bool insideRadialFill(const Fill& fill, float t, float s) {
    if (fill.amount >= 1.0f) {
        return true;
    }
    // The comparison at the end accepts angle 0, so without this exit an amount of 0 could still
    // show a thin ray.
    if (fill.amount <= 0.0f) {
        return false;
    }
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    float start = 0.0f;  // directions in y-down space: 0 right, pi/2 down (the bottom side)
    switch (fill.origin) {
        case FillOrigin::Right:
            start = 0.0f;
            break;
        case FillOrigin::Bottom:
            start = kTwoPi / 4.0f;
            break;
        case FillOrigin::Left:
            start = kTwoPi / 2.0f;
            break;
        case FillOrigin::Top:
            start = 3.0f * kTwoPi / 4.0f;
            break;
    }
    // Increasing atan2 in y-down space turns clockwise on screen.
    float angle = std::atan2(s - 0.5f, t - 0.5f) - start;
    // The difference can be as low as -2.5 pi, and fmod keeps the sign of its input, so two full
    // turns are added first. For origin Top and a point directly right of the centre, 0 - 3pi/2
    // becomes pi/2: a quarter turn, shown once the amount reaches 0.25.
    angle = std::fmod(angle + 2.0f * kTwoPi, kTwoPi);
    if (!fill.clockwise) {
        // Mirrors the angle; the fmod brings a full turn back to 0, so the starting direction
        // stays part of the sweep.
        angle = std::fmod(kTwoPi - angle, kTwoPi);
    }
    return angle <= fill.amount * kTwoPi;
}

// The one colour of texels [x0, x1] x [y0, y1] (inclusive), if they are all the same.
std::optional<Pixel> uniformColor(const Texture& texture, int x0, int x1, int y0, int y1) {
    // Stops at the first texel that differs, so a varied image usually costs little here. The
    // bounds must lie inside the texture, as those taken from AxisRange do.
    const Pixel first = texture.at(x0, y0);
    for (int y = y0; y <= y1; ++y) {
        const Pixel* row = texture.row(y);
        for (int x = x0; x <= x1; ++x) {
            if (row[x] != first) {
                return std::nullopt;
            }
        }
    }
    return first;
}

}  // namespace

// Keeps a reference to the frame, which must outlive the painter. The clip starts as the whole
// frame.
Painter::Painter(Frame& frame) : frame_(frame), clip_(frame.bounds()) {}

RectI Painter::pixelBounds(const RectF& rect, float margin) const {
    const RectF b = transform_.mapBounds(rect);
    return boxAround(b.x, b.y, b.right(), b.bottom(), margin);
}

void Painter::clipTo(const RectF& rect) {
    // The bounds are already cut to the current clip, so successive calls can only shrink it.
    // Widening takes setClip or resetClip.
    clip_ = pixelBounds(rect, 0.0f);
}

RectI Painter::boxAround(float x0, float y0, float x1, float y1, float margin) const {
    // Without this test, the coordinate limits would turn an infinite edge into a huge but valid
    // box, filling the clip.
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) {
        return {};
    }
    // Rounds outwards so that partly touched pixels are included: 2.25 to 5.5 with no margin gives
    // left 2 and right 6.
    const int left = floorPixel(x0 - margin);
    const int top = floorPixel(y0 - margin);
    const int right = ceilPixel(x1 + margin);
    const int bottom = ceilPixel(y1 + margin);
    return RectI{left, top, right - left, bottom - top}.intersected(clip_);
}

// Fills each row as an edge part, a solid run and a second edge part, calling coverage only for
// the edges. solid(y) returns a half-open run that may reach past the box, but must contain only
// fully covered pixels, since they are painted without asking coverage.
template <class Coverage, class SolidSpan>
void Painter::fillCoverage(const RectI& box, Pixel color, Coverage coverage, SolidSpan solid) {
    const bool opaque = pixelAlpha(color) == 255;
    for (int y = box.y; y < box.bottom(); ++y) {
        Pixel* row = frame_.row(y);
        auto [s0, s1] = solid(y);
        if (s1 <= s0) {
            // An empty run is moved to the right edge, so the first loop handles the entire row
            // and the other two do nothing.
            s0 = s1 = box.right();
        }
        // Keeps writes inside the box: with a box of 10 to 20, a run of 4 to 15 becomes 10 to 15,
        // and pixels 15 to 19 go through edge. Clamping s1 against s0 keeps the run from being
        // reversed.
        s0 = std::clamp(s0, box.x, box.right());
        s1 = std::clamp(s1, s0, box.right());
        const auto edge = [&](int x) {
            const std::uint32_t f = toFactor(coverage(x, y));
            if (f > 0) {
                row[x] = blendOver(row[x], scalePixel(color, f));
            }
        };
        for (int x = box.x; x < s0; ++x) {
            edge(x);
        }
        // Blending an opaque colour would just replace the pixel, so it is stored directly.
        if (opaque) {
            std::fill(row + s0, row + s1, color);
        } else {
            for (int x = s0; x < s1; ++x) {
                row[x] = blendOver(row[x], color);
            }
        }
        for (int x = s1; x < box.right(); ++x) {
            edge(x);
        }
    }
}

void Painter::fillRect(const RectF& rect, Color color) {
    if (rect.empty() || color.a == 0) {
        return;
    }
    if (!transform_.isAxisAligned()) {
        fillRoundedRectGeneral(rect, 0.0f, premultiply(color));
        return;
    }
    const Vec2 p0 = transform_.apply({rect.x, rect.y});
    const Vec2 p1 = transform_.apply({rect.right(), rect.bottom()});
    // A mirroring transform swaps the corners, so the edges are sorted before use.
    const float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
    const float y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
    const RectI box = pixelBounds(rect, 0.0f);
    // Rounds inwards, the opposite of the box, to find pixels covered entirely. Edges at 2.25 and
    // 6.5 make pixels 3 to 5 solid, while pixels 2 and 6 get coverage 0.75 and 0.5.
    const int solidTop = ceilPixel(y0);
    const int solidBottom = floorPixel(y1);
    const int solidLeft = ceilPixel(x0);
    const int solidRight = floorPixel(x1);
    fillCoverage(
        box, premultiply(color),
        [&](int x, int y) { return axisCoverage(x, x0, x1) * axisCoverage(y, y0, y1); },
        [&](int y) {
            return y >= solidTop && y < solidBottom ? std::pair{solidLeft, solidRight}
                                                    : std::pair{0, 0};
        });
}

void Painter::fillRoundedRect(const RectF& rect, float radius, Color color) {
    if (rect.empty() || color.a == 0) {
        return;
    }
    // A radius above half the shorter side would make the inner box of the distance function
    // negative in size.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2.0f);
    if (transform_.isAxisAligned()) {
        fillRoundedRectAligned(rect, r, premultiply(color));
    } else {
        fillRoundedRectGeneral(rect, r, premultiply(color));
    }
}

void Painter::fillCircle(Vec2 center, float radius, Color color) {
    fillRoundedRect({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, color);
}

void Painter::fillRoundedRectAligned(const RectF& rect, float radius, Pixel color) {
    const Vec2 p0 = transform_.apply({rect.x, rect.y});
    const Vec2 p1 = transform_.apply({rect.right(), rect.bottom()});
    const float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
    const float y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
    // Uses the smaller scale so corners stay circular when the axes scale differently: radius 4
    // under a 3 x 2 scale gives 8 pixels. The second limit keeps it within half of the mapped box.
    const float r = std::min(radius * std::min(std::fabs(transform_.a), std::fabs(transform_.d)),
                             std::min(x1 - x0, y1 - y0) / 2.0f);
    const float cx = (x0 + x1) / 2.0f, cy = (y0 + y1) / 2.0f;
    const float hw = (x1 - x0) / 2.0f, hh = (y1 - y0) / 2.0f;
    // Pixels whose centre lies half a pixel inside the outline are fully covered: that region
    // is the same rounded box shrunk by 0.5, filled without evaluating the distance.
    const float rr = std::max(r - 0.5f, 0.0f);
    fillCoverage(
        pixelBounds(rect, 1.0f), color,
        [&](int x, int y) {
            // A pixel centred on the outline is half covered, and coverage runs from 1 to 0
            // between half a pixel inside and half a pixel outside. The box margin of 1 makes room
            // for that outer rim.
            return clamp01(0.5f - roundedBoxDistance(x + 0.5f - cx, y + 0.5f - cy, hw, hh, r));
        },
        [&](int y) {
            const float c = y + 0.5f;
            if (c < y0 + 0.5f || c > y1 - 0.5f) {
                return std::pair{0, 0};
            }
            // How far the row reaches into the rounded part at the top or bottom; 0 in the
            // straight middle. Rows with dy above rr must leave before the square root, whose
            // argument would be negative.
            const float dy = std::max({0.0f, y0 + 0.5f + rr - c, c - (y1 - 0.5f - rr)});
            if (dy > rr) {
                return std::pair{0, 0};
            }
            // By Pythagoras, rr = 5 and dy = 3 give an inset of 5 - 4 = 1. With edges at 2 and 12
            // the run is then 3 to 11, its end exclusive, so the last solid pixel is 10 with its
            // centre at 10.5.
            const float inset = rr - std::sqrt(rr * rr - dy * dy);
            return std::pair{ceilPixel(x0 + inset), floorPixel(x1 - 1.0f - inset) + 1};
        });
}

void Painter::fillRoundedRectGeneral(const RectF& rect, float radius, Pixel color) {
    // A transform that flattens the plane has no inverse, and its result has no area to fill.
    if (transform_.determinant() == 0.0f) {
        return;
    }
    const Transform2D inverse = transform_.inverted();
    const float cx = rect.x + rect.width / 2.0f, cy = rect.y + rect.height / 2.0f;
    const float hw = rect.width / 2.0f, hh = rect.height / 2.0f;
    fillCoverage(
        pixelBounds(rect, 1.0f), color,
        [&](int x, int y) {
            const Vec2 l = inverse.apply({x + 0.5f, y + 0.5f});
            Vec2 n;
            const float d = roundedBoxDistance(l.x - cx, l.y - cy, hw, hh, radius, &n);
            // A local distance along n covers 1 / |gradient| pixels under a stretching map.
            const float gx = inverse.a * n.x + inverse.b * n.y;
            const float gy = inverse.c * n.x + inverse.d * n.y;
            const float gradient = std::hypot(gx, gy);
            // Under a plain 4x scale the gradient is 0.25, so a local distance of 0.1 is 0.4
            // pixels and the coverage 0.1.
            return gradient > 0.0f ? clamp01(0.5f - d / gradient) : 0.0f;
        },
        [](int) {
            // No solid run is offered, so coverage is evaluated for every pixel of the box.
            return std::pair{0, 0};
        });
}

void Painter::drawImage(const Texture& texture, const RectF& source, const RectF& dest,
                        Color tint) {
    if (texture.empty() || source.empty() || dest.empty() || tint.a == 0) {
        return;
    }
    if (transform_.isAxisAligned()) {
        drawImageAligned(texture, source, dest, tint);
    } else {
        drawImageGeneral(texture, source, dest, tint, nullptr);
    }
}

void Painter::drawImageAligned(const Texture& texture, const RectF& source, const RectF& dest,
                               Color tint) {
    const Vec2 p0 = transform_.apply({dest.x, dest.y});
    const Vec2 p1 = transform_.apply({dest.right(), dest.bottom()});
    // Pixel-centre rule: columns whose centre i + 0.5 lies in [min, max).
    const auto span = [](float a, float b, int lo, int hi) {
        // A destination from 2.4 to 5.6 takes pixels 2 to 5. A neighbour starting at 5.6 begins at
        // pixel 6, so none is drawn twice or skipped. Sorting a and b handles mirrored images.
        return std::pair{std::max(lo, ceilPixel(std::min(a, b) - 0.5f)),
                         std::min(hi, ceilPixel(std::max(a, b) - 0.5f))};
    };
    const auto [xs, xe] = span(p0.x, p1.x, clip_.x, clip_.right());
    const auto [ys, ye] = span(p0.y, p1.y, clip_.y, clip_.bottom());
    if (xs >= xe || ys >= ye) {
        return;
    }
    const AxisRange ax(source.x, source.width, texture.width());
    const AxisRange ay(source.y, source.height, texture.height());
    const Tint t(tint);
    // Columns are counted from the first texel that can be sampled, so the row buffer holds just
    // the source's width and not the texture's.
    const int firstColumn = static_cast<int>(ax.lo);
    const int texels = ax.maxIndex - firstColumn + 1;

    // Solid regions (panel centres, plain-colour sprites, stretched lines) need no sampling.
    if (const std::optional<Pixel> solid =
            uniformColor(texture, firstColumn, ax.maxIndex, static_cast<int>(ay.lo), ay.maxIndex)) {
        const Pixel c = t.apply(*solid);
        // A fully transparent result skips the loop, since blending it would change nothing.
        for (int y = ys; y < ye && c != 0; ++y) {
            Pixel* out = frame_.row(y);
            if (pixelAlpha(c) == 255) {
                std::fill(out + xs, out + xe, c);
            } else {
                for (int x = xs; x < xe; ++x) {
                    out[x] = blendOver(out[x], c);
                }
            }
        }
        return;
    }

    // Texels per frame pixel, e.g. 0.5 when 16 texels cover 32 pixels. It is negative for a
    // mirrored image, which makes sampling run backwards. The divisor is not zero here: a
    // destination without extent has an empty pixel span and returned above.
    const float du = source.width / (p1.x - p0.x);
    const float dv = source.height / (p1.y - p0.y);
    columnIndex_.resize(static_cast<std::size_t>(xe - xs));
    columnWeight_.resize(columnIndex_.size());
    // Under an axis-aligned transform the column positions are the same in each row, so they are
    // worked out once.
    for (int x = xs; x < xe; ++x) {
        int index = 0;
        std::uint32_t weight = 0;
        ax.locate(source.x + (x + 0.5f - p0.x) * du, index, weight);
        columnIndex_[x - xs] = index - firstColumn;
        columnWeight_[x - xs] = static_cast<std::uint16_t>(weight);
    }
    // Each row first blends its two source rows (tinted) once per texel, so a pixel costs one
    // horizontal blend; the extra texel at the end repeats the last so index + 1 is valid.
    blended_.resize(static_cast<std::size_t>(texels) + 1);
    for (int y = ys; y < ye; ++y) {
        int iy = 0;
        std::uint32_t wy = 0;
        ay.locate(source.y + (y + 0.5f - p0.y) * dv, iy, wy);
        const Pixel* r0 = texture.row(iy) + firstColumn;
        const Pixel* r1 = texture.row(ay.next(iy)) + firstColumn;
        for (int k = 0; k < texels; ++k) {
            blended_[k] = t.apply(lerpPixel(r0[k], r1[k], wy));
        }
        blended_[texels] = blended_[texels - 1];
        const Pixel* row = blended_.data();
        // Both pointers are shifted back by xs, so the loop below can index them with the frame
        // column x.
        const std::int32_t* index = columnIndex_.data() - xs;
        const std::uint16_t* weight = columnWeight_.data() - xs;
        Pixel* out = frame_.row(y);
        for (int x = xs; x < xe; ++x) {
            const int ix = index[x];
            const Pixel c = lerpPixel(row[ix], row[ix + 1], weight[x]);
            // Opaque results replace the pixel and empty ones are skipped; only the rest pay for a
            // blend.
            if (pixelAlpha(c) == 255) {
                out[x] = c;
            } else if (c != 0) {
                out[x] = blendOver(out[x], c);
            }
        }
    }
}

// Calls sample(t, s) for the pixels whose centre falls inside dest, with both values in [0, 1),
// and blends the premultiplied pixel it returns. dest must not be empty, because its size is a
// divisor; the callers check this first.
template <class Sample>
void Painter::drawQuadGeneral(const RectF& dest, Sample sample) {
    const RectI box = pixelBounds(dest, 0.0f);
    const Transform2D inverse = transform_.inverted();
    for (int y = box.y; y < box.bottom(); ++y) {
        Pixel* out = frame_.row(y);
        for (int x = box.x; x < box.right(); ++x) {
            const Vec2 l = inverse.apply({x + 0.5f, y + 0.5f});
            const float t = (l.x - dest.x) / dest.width;
            const float s = (l.y - dest.y) / dest.height;
            // The pixel box surrounds the transformed shape, so under rotation its corners hold
            // pixels that belong outside.
            if (t < 0.0f || t >= 1.0f || s < 0.0f || s >= 1.0f) {
                continue;
            }
            const Pixel c = sample(t, s);
            if (c != 0) {
                out[x] = blendOver(out[x], c);
            }
        }
    }
}

void Painter::drawImageGeneral(const Texture& texture, const RectF& source, const RectF& dest,
                               Color tint, const Fill* radial) {
    const AxisRange ax(source.x, source.width, texture.width());
    const AxisRange ay(source.y, source.height, texture.height());
    const Tint tinted(tint);
    drawQuadGeneral(dest, [&](float t, float s) -> Pixel {
        // Tested before sampling, so pixels outside the sweep cost no texture reads.
        if (radial != nullptr && !insideRadialFill(*radial, t, s)) {
            return 0;
        }
        int ix = 0, iy = 0;
        std::uint32_t wx = 0, wy = 0;
        ax.locate(source.x + t * source.width, ix, wx);
        ay.locate(source.y + s * source.height, iy, wy);
        const int ix1 = ax.next(ix);
        const Pixel* r0 = texture.row(iy);
        const Pixel* r1 = texture.row(ay.next(iy));
        const Pixel top = lerpPixel(r0[ix], r0[ix1], wx);
        const Pixel bottom = lerpPixel(r1[ix], r1[ix1], wx);
        return tinted.apply(lerpPixel(top, bottom, wy));
    });
}

void Painter::drawSprite(const Sprite& sprite, const RectF& dest, Color tint) {
    if (!sprite.empty()) {
        drawImage(sprite.texture, sprite.rect, dest, tint);
    }
}

void Painter::drawSlicedSprite(const Sprite& sprite, const RectF& dest, Color tint) {
    if (sprite.empty() || dest.empty()) {
        return;
    }
    if (sprite.border.empty()) {
        drawSprite(sprite, dest, tint);
        return;
    }
    const Insets& b = sprite.border;
    const float k = sprite.borderScale();
    // Borders wider than the destination shrink together, as toolkits do for small buttons.
    const float fitX = std::min(1.0f, dest.width / std::max((b.left + b.right) * k, 1e-6f));
    // The 1e-6 floor avoids dividing by zero when an axis has no borders. Borders of 12 + 12 at
    // scale 1 in a 16-unit destination get a fit of 2/3, so each is drawn 8 units wide and the
    // centre shrinks to nothing.
    const float fitY = std::min(1.0f, dest.height / std::max((b.top + b.bottom) * k, 1e-6f));
    // Source cuts stay in unscaled texels; the border scale and the fit apply to the destination
    // cuts alone.
    const float srcX[] = {sprite.rect.x, sprite.rect.x + b.left, sprite.rect.right() - b.right,
                          sprite.rect.right()};
    const float srcY[] = {sprite.rect.y, sprite.rect.y + b.top, sprite.rect.bottom() - b.bottom,
                          sprite.rect.bottom()};
    const float dstX[] = {dest.x, dest.x + b.left * k * fitX, dest.right() - b.right * k * fitX,
                          dest.right()};
    const float dstY[] = {dest.y, dest.y + b.top * k * fitY, dest.bottom() - b.bottom * k * fitY,
                          dest.bottom()};
    // Cells share their cut positions, so they abut exactly. Those with no size, such as a missing
    // border, are dropped by drawImage.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const RectF src{srcX[col], srcY[row], srcX[col + 1] - srcX[col],
                            srcY[row + 1] - srcY[row]};
            const RectF dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                            dstY[row + 1] - dstY[row]};
            drawImage(sprite.texture, src, dst, tint);
        }
    }
}

void Painter::drawFilledSprite(const Sprite& sprite, const RectF& dest, Color tint,
                               const Fill& fill) {
    if (sprite.empty() || dest.empty() || tint.a == 0 || fill.amount <= 0.0f) {
        return;
    }
    // An amount above 1 would stretch the source and destination past their rectangles.
    const float amount = std::min(fill.amount, 1.0f);
    RectF src = sprite.rect;
    RectF dst = dest;
    switch (fill.method) {
        case FillMethod::Horizontal:
            if (fill.origin == FillOrigin::Right) {
                // Source and destination move by the same fraction, so the image is revealed and
                // not squeezed. At amount 0.25, a 100-unit destination starts 75 units in and is
                // 25 wide.
                src.x += src.width * (1.0f - amount);
                dst.x += dst.width * (1.0f - amount);
            }
            src.width *= amount;
            dst.width *= amount;
            drawImage(sprite.texture, src, dst, tint);
            return;
        case FillMethod::Vertical:
            // Local and texel y both grow downwards, so the bottom is the far end.
            if (fill.origin != FillOrigin::Top) {
                src.y += src.height * (1.0f - amount);
                dst.y += dst.height * (1.0f - amount);
            }
            src.height *= amount;
            dst.height *= amount;
            drawImage(sprite.texture, src, dst, tint);
            return;
        case FillMethod::Radial360:
            // Uses the general route even without rotation, because the sweep test needs the
            // normalised position of each pixel.
            drawImageGeneral(sprite.texture, src, dst, tint, &fill);
            return;
    }
}

void Painter::drawPolyline(std::span<const Vec2> points, float width, Color color) {
    // Writing the width test as a negation also rejects NaN.
    if (points.size() < 2 || !(width > 0.0f) || color.a == 0) {
        return;
    }
    const float half = width * transform_.uniformScale() / 2.0f;
    std::vector<Vec2>& px = points_;
    px.resize(points.size());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        px[i] = transform_.apply(points[i]);
        x0 = std::min(x0, px[i].x);
        y0 = std::min(y0, px[i].y);
        x1 = std::max(x1, px[i].x);
        y1 = std::max(y1, px[i].y);
    }
    // Coverage reaches 0 at half + 0.5 from the line, so this margin holds the soft rim.
    const RectI box = boxAround(x0, y0, x1, y1, half + 1.0f);
    if (box.empty()) {
        return;
    }
    // Union of the segments' coverage, blended once, so joins are not drawn twice.
    coverage_.assign(static_cast<std::size_t>(box.width) * box.height, 0);
    for (std::size_t i = 0; i + 1 < px.size(); ++i) {
        const Vec2 a = px[i], b = px[i + 1];
        // Cut by the same clip as the full box and no larger than it, so the offsets into
        // coverage_ below stay in range.
        const RectI seg = boxAround(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                    std::max(a.y, b.y), half + 1.0f);
        for (int y = seg.y; y < seg.bottom(); ++y) {
            std::uint8_t* cov = coverage_.data() + static_cast<std::size_t>(y - box.y) * box.width;
            for (int x = seg.x; x < seg.right(); ++x) {
                const float d = segmentDistance({x + 0.5f, y + 0.5f}, a, b);
                // With half = 1, a pixel centre 1.25 away has coverage 0.25 and is stored as 64.
                const auto c = static_cast<std::uint8_t>(clamp01(half + 0.5f - d) * 255.0f + 0.5f);
                cov[x - box.x] = std::max(cov[x - box.x], c);
            }
        }
    }
    const Pixel src = premultiply(color);
    for (int y = box.y; y < box.bottom(); ++y) {
        const std::uint8_t* cov =
            coverage_.data() + static_cast<std::size_t>(y - box.y) * box.width;
        Pixel* out = frame_.row(y);
        for (int x = box.x; x < box.right(); ++x) {
            if (const std::uint8_t c = cov[x - box.x]; c != 0) {
                out[x] = blendOver(out[x], scalePixel(src, coverageFactor(c)));
            }
        }
    }
}

void Painter::drawMask(const AlphaMask& mask, int x, int y, Color color) {
    if (mask.data == nullptr || mask.width <= 0 || mask.height <= 0 || color.a == 0) {
        return;
    }
    const RectI box = RectI{x, y, mask.width, mask.height}.intersected(clip_);
    const Pixel src = premultiply(color);
    for (int py = box.y; py < box.bottom(); ++py) {
        // Shifted back by x so that m is indexed by frame column: for a mask placed at x = 10,
        // column 12 reads mask byte 2. The box lies within the mask's rectangle, so the reads do
        // too.
        const std::uint8_t* m = mask.data + static_cast<std::size_t>(py - y) * mask.width - x;
        Pixel* out = frame_.row(py);
        for (int px = box.x; px < box.right(); ++px) {
            if (const std::uint8_t c = m[px]; c != 0) {
                out[px] = blendOver(out[px], scalePixel(src, coverageFactor(c)));
            }
        }
    }
}

void Painter::drawMask(const AlphaMask& mask, const RectF& dest, Color color) {
    if (mask.data == nullptr || mask.width <= 0 || mask.height <= 0 || dest.empty() ||
        color.a == 0) {
        return;
    }
    const Pixel src = premultiply(color);
    // The range spans the whole mask, so samples at its rim repeat the edge bytes and do not read
    // beyond them.
    const AxisRange ax(0.0f, static_cast<float>(mask.width), mask.width);
    const AxisRange ay(0.0f, static_cast<float>(mask.height), mask.height);
    drawQuadGeneral(dest, [&](float t, float s) -> Pixel {
        int ix = 0, iy = 0;
        std::uint32_t wx = 0, wy = 0;
        ax.locate(t * mask.width, ix, wx);
        ay.locate(s * mask.height, iy, wy);
        const std::uint8_t* r0 = mask.data + static_cast<std::size_t>(iy) * mask.width;
        const std::uint8_t* r1 = mask.data + static_cast<std::size_t>(ay.next(iy)) * mask.width;
        const int ix1 = ax.next(ix);
        // Each blend multiplies by weights that total 256, so two of them are undone by the shift
        // by 16. Four bytes of 255 give 255 * 65536 >> 16 = 255, and the intermediate value fits
        // 32 bits.
        const std::uint32_t top = r0[ix] * (256 - wx) + r0[ix1] * wx;
        const std::uint32_t bottom = r1[ix] * (256 - wx) + r1[ix1] * wx;
        const std::uint32_t a = ((top * (256 - wy) + bottom * wy) >> 16);
        return scalePixel(src, coverageFactor(a));
    });
}

}  // namespace render

/*
 * Implements the heavier operations of the affine map: rotation, composition, inversion, bounds
 * and mean scale.
 */
#include "platform/render/Transform2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

Transform2D Transform2D::rotation(float degrees) {
    // Worked out in double so the error at quarter turns stays near 1e-16, far below the snap
    // limit; in float it would exceed it.
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    // Quarter turns come out exact, so they keep the axis-aligned fast paths.
    const auto snap = [](double v) { return static_cast<float>(std::fabs(v) < 1e-12 ? 0.0 : v); };
    const float cs = snap(std::cos(rad));
    const float sn = snap(std::sin(rad));
    return {cs, sn, -sn, cs, 0, 0};
}

// The other map's translation passes through this one: scaling(2, 2) * translation(3, 0) moves by
// 6, the reverse order by 3.
Transform2D Transform2D::operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Transform2D Transform2D::inverted() const {
    const float det = determinant();
    if (det == 0.0f || !std::isfinite(det)) {
        return {};
    }
    const float inv = 1.0f / det;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    // Undoes the translation after the inverse linear part: scale 2 with tx 10 gives scale 0.5
    // with tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

RectF Transform2D::mapBounds(const RectF& rect) const {
    // Rotation can make any corner the extreme one, so all four are mapped: {0, 0, 4, 2} turned by
    // 90 degrees becomes {-2, 0, 2, 4}.
    const Vec2 corners[] = {apply({rect.x, rect.y}), apply({rect.right(), rect.y}),
                            apply({rect.x, rect.bottom()}), apply({rect.right(), rect.bottom()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float Transform2D::uniformScale() const {
    // The determinant is the area factor, so its root is a mean length factor: scales 2 and 8 give
    // 4. fabs admits mirrored maps.
    return std::sqrt(std::fabs(determinant()));
}

}  // namespace render

#pragma once

#include "platform/render/Geometry.h"

namespace render {

// Affine map (x, y) -> (a x + c y + tx, b x + d y + ty) from local to frame pixels.
struct Transform2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Transform2D translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Transform2D scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise on screen for positive degrees, since y grows downwards.
    static Transform2D rotation(float degrees);

    // this * other: other is applied first.
    Transform2D operator*(const Transform2D& other) const;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned bounds of a mapped rectangle.
    RectF mapBounds(const RectF& rect) const;
    float determinant() const { return a * d - b * c; }
    // The identity when the map is singular (nothing is then drawn through it anyway).
    Transform2D inverted() const;
    // No rotation or shear: rectangles stay axis-aligned rectangles.
    bool isAxisAligned() const { return b == 0.0f && c == 0.0f; }
    // Length scale for isotropic quantities (line widths, distances, glyph sizes).
    float uniformScale() const;
};

}  // namespace render

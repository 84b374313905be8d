#pragma once

#include <algorithm>
#include <cmath>

namespace render {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

// A rectangle in local or pixel coordinates, y growing downwards (rows of a frame or texture).
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return !(width > 0.0f && height > 0.0f); }
};

// Integer pixel rectangle, half-open: [x, x + width) x [y, y + height).
struct RectI {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }

    RectI intersected(const RectI& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const int r = std::min(right(), other.right());
        const int b = std::min(bottom(), other.bottom());
        return {left, top, std::max(0, r - left), std::max(0, b - top)};
    }
};

// Insets of a 9-slice border, in the order common UI toolkits use.
struct Insets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool empty() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
};

}  // namespace render

/*
 * Small value types for vectors, colours, rectangles and 2D affine maps, shared by the engine's
 * input, particle and collision code. Nothing here keeps state beyond the values themselves.
 * Affine maps are built with trs, chained with operator* and undone with inverse.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
};

// Colour channels in 0..1, straight (not premultiplied) alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Reads the low 24 bits as red, green, blue and ignores higher ones: 0xff8000 gives r = 1, g =
    // 128/255 (about 0.5), b = 0.
    static constexpr Color rgb(uint32_t hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f,
                alpha};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle given by its lower-left corner and size (y grows upwards).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr bool contains(Vec2 p) const {
        // Points on an edge count as inside, unlike in overlaps, where rectangles that merely
        // share an edge do not meet.
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr bool overlaps(const Rect& o) const {
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
};

// t is not clamped, so values outside 0..1 extrapolate: lerp(0, 10, 1.5) is 15.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// 2D affine map: p' = (a c; b d) p + (tx, ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine trs(Vec2 t, float rotationDeg, Vec2 s) {
        const float r = rotationDeg * 3.14159265358979f / 180.f;
        const float cs = std::cos(r), sn = std::sin(r);
        // Scales first, then rotates counter-clockwise, then translates. With 90 degrees, scale
        // (2, 1) and no translation, (1, 0) goes to about (0, 2).
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and extents rather than points.
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The product applies o first and this map second, so a parent's map belongs on the left of
    // its child's.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        const float det = a * d - b * c;
        // A map that flattens the plane, such as one with a zero scale, has no inverse; the
        // identity is returned instead.
        if (det == 0)
            return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The new translation is the old one sent through the inverted linear part and negated.
        // For scale 2 and tx = 10, ia is 0.5 and the new tx is -5, so 3 goes to 16 and back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine

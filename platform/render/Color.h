#pragma once

#include <cstdint>

namespace render {

// Straight (not premultiplied) 8-bit colour, as callers think of colours.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;

    static constexpr Color white() { return {255, 255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0, 255}; }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }
};

// Pixels in frames and textures are premultiplied RGBA8 packed little-endian into one word
// (bytes R, G, B, A in memory), so source-over is one multiply-add per channel.
using Pixel = std::uint32_t;

inline constexpr Pixel packPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                                 std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

inline constexpr std::uint32_t pixelAlpha(Pixel p) {
    return p >> 24;
}

inline constexpr Pixel premultiply(Color c) {
    const auto mul = [](std::uint32_t v, std::uint32_t a) { return (v * a + 127) / 255; };
    return packPixel(mul(c.r, c.a), mul(c.g, c.a), mul(c.b, c.a), c.a);
}

inline constexpr Color unpremultiply(Pixel p) {
    const std::uint32_t a = pixelAlpha(p);
    if (a == 0) {
        return Color::transparent();
    }
    const auto div = [a](std::uint32_t v) {
        const std::uint32_t s = (v * 255 + a / 2) / a;
        return static_cast<std::uint8_t>(s > 255 ? 255 : s);
    };
    return {div(p & 0xFF), div((p >> 8) & 0xFF), div((p >> 16) & 0xFF),
            static_cast<std::uint8_t>(a)};
}

// Scales all four channels by f / 256 (f in 0..256), two channels per multiply.
inline constexpr Pixel scalePixel(Pixel p, std::uint32_t f) {
    const std::uint32_t rb = (((p & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((p >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// Source-over for premultiplied pixels.
inline constexpr Pixel blendOver(Pixel dst, Pixel src) {
    return src + scalePixel(dst, 256 - pixelAlpha(src));
}

// Linear interpolation a -> b with weight w / 256 (w in 0..256).
inline constexpr Pixel lerpPixel(Pixel a, Pixel b, std::uint32_t w) {
    const std::uint32_t iw = 256 - w;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag =
        (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// Coverage 0..255 to a scale factor 0..256.
inline constexpr std::uint32_t coverageFactor(std::uint32_t coverage) {
    return coverage + (coverage >> 7);
}

}  // namespace render

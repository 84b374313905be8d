/*
 * Builds immutable textures from straight bytes, finished pixels, a frame or one colour, and
 * converts them back to straight bytes. The factories end in fromPixels, which checks the size and
 * moves the pixels into shared storage; bad dimensions give an empty texture instead of an error.
 */
#include "platform/render/Texture.h"

namespace render {

Texture Texture::fromStraightRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    // Widening to size_t before multiplying keeps large dimensions from overflowing int. Bytes
    // beyond the needed count are ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* p = rgba.data() + i * 4;
        pixels[i] = premultiply({p[0], p[1], p[2], p[3]});
    }
    return fromPixels(width, height, std::move(pixels));
}

Texture Texture::fromPixels(int width, int height, std::vector<Pixel> premultiplied) {
    Texture t;
    // The count must match exactly, because row() computes addresses from width_ without a bounds
    // check.
    if (width <= 0 || height <= 0 ||
        premultiplied.size() !=
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return t;
    }
    t.width_ = width;
    t.height_ = height;
    t.pixels_ = std::make_shared<const std::vector<Pixel>>(std::move(premultiplied));
    return t;
}

Texture Texture::fromFrame(const Frame& frame) {
    return fromPixels(frame.width(), frame.height(), frame.pixels());
}

Texture Texture::solid(Color color, int width, int height) {
    // Tested before the vector is built, since a negative size would convert to a huge element
    // count.
    if (width <= 0 || height <= 0) {
        return {};
    }
    return fromPixels(
        width, height,
        std::vector<Pixel>(static_cast<std::size_t>(width) * height, premultiply(color)));
}

std::vector<std::uint8_t> Texture::toStraightRgba() const {
    if (empty()) {
        return {};
    }
    std::vector<std::uint8_t> out(pixels_->size() * 4);
    for (std::size_t i = 0; i < pixels_->size(); ++i) {
        // Eight-bit premultiplied values keep few colour steps at low alpha, so a round trip may
        // not restore the exact input.
        const Color c = unpremultiply((*pixels_)[i]);
        out[i * 4 + 0] = c.r;
        out[i * 4 + 1] = c.g;
        out[i * 4 + 2] = c.b;
        out[i * 4 + 3] = c.a;
    }
    return out;
}

}  // namespace render

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Frame.h"

namespace render {

// Immutable premultiplied RGBA8 pixels shared by every copy (sprites, caches, images).
// A default-constructed texture is empty: the result of a failed decode.
class Texture {
  public:
    Texture() = default;

    // rgba: width * height * 4 bytes of straight RGBA, row 0 at the top.
    static Texture fromStraightRgba(int width, int height, std::span<const std::uint8_t> rgba);
    static Texture fromPixels(int width, int height, std::vector<Pixel> premultiplied);
    // Render-to-texture: a copy of what was drawn.
    static Texture fromFrame(const Frame& frame);
    // One colour, for sprites drawn as plain rectangles.
    static Texture solid(Color color, int width = 1, int height = 1);

    bool empty() const { return !pixels_ || width_ <= 0 || height_ <= 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Pixel* row(int y) const { return pixels_->data() + static_cast<std::size_t>(y) * width_; }
    Pixel at(int x, int y) const { return row(y)[x]; }
    // Straight RGBA bytes, row 0 at the top (for PNG export).
    std::vector<std::uint8_t> toStraightRgba() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const std::vector<Pixel>> pixels_;
};

}  // namespace render

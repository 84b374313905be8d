#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"

namespace render {

// The image a frame is drawn into: width x height premultiplied RGBA8 pixels, row 0 at the top.
// A frame cleared to an opaque colour stays opaque, so its bytes are then also straight RGBA
// (SDL_PIXELFORMAT_RGBA32 for presenting).
class Frame {
  public:
    Frame() = default;
    Frame(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    RectI bounds() const { return {0, 0, width_, height_}; }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    void clear(Color color);
    // Straight colour of one pixel; transparent outside the frame.
    Color at(int x, int y) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace render

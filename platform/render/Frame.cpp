/*
 * Sizes, fills and reads back a pixel buffer, converting between straight colours and
 * premultiplied pixels.
 */
#include "platform/render/Frame.h"

#include <algorithm>

namespace render {

// Negative sizes become 0. The buffer is sized from the clamped members, which must stay declared
// before pixels_.
Frame::Frame(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

void Frame::clear(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), premultiply(color));
}

Color Frame::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color::transparent();
    }
    return unpremultiply(row(y)[x]);
}

}  // namespace render

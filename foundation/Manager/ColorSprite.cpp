/*
 * Builds a one-colour sprite by turning float channels into the bytes of a solid texture.
 */
#include "foundation/Manager/ColorSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"

namespace {
std::uint8_t channel(float v) {
    // Clamped before scaling so that out-of-range input cannot wrap in the cast; 0.6 becomes 153.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
}  // namespace

std::shared_ptr<const render::Sprite> MakeColorSprite(engine::Color color) {
    auto sprite = std::make_shared<render::Sprite>(render::Sprite::whole(render::Texture::solid(
        {channel(color.r), channel(color.g), channel(color.b), channel(color.a)})));
    sprite->pixelsPerUnit = 1;
    return sprite;
}

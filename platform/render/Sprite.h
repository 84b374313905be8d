#pragma once

#include "platform/render/Geometry.h"
#include "platform/render/Texture.h"

namespace render {

// A region of a texture as the UI draws it. rect and border are in texels, rect's y counted from
// the texture's top row; border insets mark the 9-slice frame (corners keep their size).
struct Sprite {
    // Canvas units per sprite pixel are referencePixelsPerUnit / pixelsPerUnit.
    static constexpr float referencePixelsPerUnit = 100.0f;

    Texture texture;
    RectF rect;
    Insets border;
    float pixelsPerUnit = 100.0f;

    // The whole texture, no border.
    static Sprite whole(Texture texture);
    bool empty() const { return texture.empty() || rect.empty(); }
    // How many canvas units one border texel covers when the sprite is sliced.
    float borderScale() const {
        return pixelsPerUnit > 0.0f ? referencePixelsPerUnit / pixelsPerUnit : 1.0f;
    }
};

inline Sprite Sprite::whole(Texture texture) {
    Sprite s;
    s.rect = {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    s.texture = std::move(texture);
    return s;
}

}  // namespace render

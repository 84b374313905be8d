#pragma once

#include <memory>

#include "platform/engine/Math.h"

namespace render {
struct Sprite;
}

// A 1 x 1 sprite of one colour (pivot at the centre, 1 pixel per unit), as the dimming layers
// and fade overlays are drawn.
std::shared_ptr<const render::Sprite> MakeColorSprite(engine::Color color);

#pragma once

#include "platform/render/FontLibrary.h"
#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"

namespace render {

// Draws laid-out text through the painter's transform. Glyphs are rendered at the size they
// cover on screen; under a plain scale they land on whole pixels unfiltered, so text is crisp.
void drawText(Painter& painter, FontLibrary& fonts, const LaidOutText& text);

}  // namespace render

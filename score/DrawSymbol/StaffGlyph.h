#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

// A glyph at the start of a staff (clef, key signature, time signature), made from the shared
// glyph template at a font size of 4u without best fit.
class StaffGlyph {
  public:
    // nullptr when the glyph template is missing.
    static engine::GameObject* Draw(engine::GameObject& container, const std::string& text,
                                    engine::Vec2 position, engine::Vec2 rectSize, float scale,
                                    float anchorShiftX = 0);
};

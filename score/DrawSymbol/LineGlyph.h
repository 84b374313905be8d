#pragma once

namespace engine {
class GameObject;
}

// A line of the notation: an axis-parallel rectangle of the shared line template, stroke
// pixels thicker than the distance it spans and centred on it (half a stroke beyond each end).
class LineGlyph {
  public:
    // nullptr when the line template is missing.
    static engine::GameObject* Draw(engine::GameObject& container, float startX, float startY,
                                    float stopX, float stopY, float strokeWidth, float scale);
};

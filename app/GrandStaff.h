#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace app {

// A grand staff drawn from the theme: two five-line staves joined by a brace line, and music
// glyphs placed by staff step. Step 0 is a staff's bottom line, 1 the space above it, up to 8
// for the top line; steps below 0 or above 8 are ledger positions. Coordinates are canvas
// units relative to the centre of the staff object.
class GrandStaff {
  public:
    enum StaffIndex { kTreble = 0, kBass = 1 };

    // A staff object of the given width whose centre is `centre` in the parent.
    GrandStaff(engine::Transform& parent, const std::string& name, engine::Vec2 centre,
               float width);

    engine::GameObject& object() const { return *object_; }
    float left() const { return -width_ / 2; }
    float right() const { return width_ / 2; }
    // The height of a step of a staff above the staff object's centre.
    float stepY(int staff, float step) const;

    // A glyph of the music font (by the code point the notation uses) with its origin at x
    // and the step; `size` 0 is the theme's music size.
    ui::Text& glyph(const std::string& name, char32_t codePoint, float x, int staff, float step,
                    float size = 0);
    // A note: a head of the given kind (a notehead code point) with an up or down stem when
    // `stem` (stemLength in staff spaces, 0: the theme's); returns the point where a flag goes.
    engine::Vec2 note(const std::string& name, char32_t head, float x, int staff, float step,
                      bool stem, bool stemUp, float stemLength = 0);
    // A vertical line from one height to another, e.g. a bar line or a stem.
    ui::Image& verticalLine(const std::string& name, float x, float y0, float y1, float width);

  private:
    engine::GameObject* object_;
    float width_;
};

}  // namespace app

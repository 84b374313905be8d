#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace render {
struct Sprite;
}

namespace ui {

// A sprite (or, without one, a plain colour panel with optional round corners) stretched
// over the object's rectangle.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<const render::Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0
                         // bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    float fillAmount = 1;  // 0..1, for Filled
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas units; for sprite-less panels

    void setFillAmount(float f);
    void copySettingsFrom(const engine::Component& prototype) override;
};

}  // namespace ui

#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace render {
struct Sprite;
}
namespace ui {
class Image;
}

// Shows one of two sprites on its object's image, for two-state buttons.
class SpriteSwapper : public engine::Component {
  public:
    std::shared_ptr<const render::Sprite> enabledSprite;
    std::shared_ptr<const render::Sprite> disabledSprite;

    // Shows the sprite of the other state.
    void SwapSprite();
    bool swapped() const { return m_swapped; }

  protected:
    void awake() override;

  private:
    bool m_swapped = true;
    ui::Image* m_image = nullptr;
};

#pragma once

#include "platform/engine/Component.h"

namespace ui {

// Stacks the active children of its object from the top down, each centred across, `spacing`
// apart, and makes the object as tall as the stack, so that a scroll view's content grows
// with the items added to it. The object is expected to be anchored at its parent's top with
// its pivot at its top edge.
class VerticalLayoutGroup : public engine::Component {
  public:
    float spacing = 0;
    float padding = 0;  // above the first child and below the last

  protected:
    void lateUpdate() override;
};

}  // namespace ui

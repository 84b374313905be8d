#pragma once

#include "platform/engine/Component.h"

// Removes its object a set time after it starts: the short-lived pieces of the Single scene
// (hit effects, floating points, meteors).
class TimedRemoval : public engine::Component {
  public:
    float seconds = 1;

  protected:
    void start() override;
};

#pragma once

#include "platform/engine/Component.h"

class SingleModel;

// Lets a bubble fall at the saved speed while the drill runs.
class NoteMoveSingle : public engine::Component {
  public:
    SingleModel* singleModel = nullptr;
    int speed = 1;

    // Canvas units a bubble falls per second for each step of the speed setting.
    static constexpr float kUnitsPerSpeed = 0.3f;

  protected:
    void start() override;
    void fixedUpdate() override;
};

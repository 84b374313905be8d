#pragma once

#include "platform/engine/Component.h"

class SingleModel;

// The miss line below the drill area: a bubble that reaches it is lost, counted wrong, and
// its note is asked a little more often for the rest of the level.
class NoteCollisionSingle : public engine::Component {
  public:
    SingleModel* singleModel = nullptr;
    static constexpr int kMissWeight = 10;

  protected:
    void awake() override;
    void onTriggerEnter(engine::Collider2D& other) override;
};

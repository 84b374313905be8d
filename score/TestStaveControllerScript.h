#pragma once

#include "score/BaseTestControllerScript.h"

// Holds the Stave thresholds of the scene: a value left at 0 keeps the run counters' value,
// and both are written back every frame, so they rule for the whole scene.
class TestStaveControllerScript : public BaseTestControllerScript {
  public:
    float studyAccuracy = 0;
    float testAccuracy = 0;

  protected:
    void OnStart() override;
    void OnUpdate() override;
};

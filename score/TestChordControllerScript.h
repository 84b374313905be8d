#pragma once

#include "score/BaseTestControllerScript.h"

// Holds the Chord mode's study length, study threshold and exam-button state of the scene:
// taken from the run when the hook starts, written back every frame.
class TestChordControllerScript : public BaseTestControllerScript {
  public:
    int studyCheckNumber = 0;
    float studyAccuracy = 0;
    bool isShowStartExamButtionBool = false;

  protected:
    void OnStart() override;
    void OnUpdate() override;
};

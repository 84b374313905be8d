#pragma once

#include "score/BaseTestControllerScript.h"

class SingleDrillModel;

// Holds the combo at which the drill's reward background comes in: a value left at 0 keeps
// the model's, and it is written back every frame.
class TestSingleControllerScript : public BaseTestControllerScript {
  public:
    SingleDrillModel* singleModel;
    int comboNumber = 0;
    bool isShowLevelUpBool = false;

    TestSingleControllerScript();

  protected:
    void OnStart() override;
    void OnUpdate() override;
};

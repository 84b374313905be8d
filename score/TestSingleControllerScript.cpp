#include "score/TestSingleControllerScript.h"

#include "Single/SingleModel.h"

TestSingleControllerScript::TestSingleControllerScript() : singleModel(&SingleModel::Instance()) {}

void TestSingleControllerScript::OnStart() {
    if (comboNumber == 0)
        comboNumber = singleModel->inSecondBGComboNumber;
}

void TestSingleControllerScript::OnUpdate() {
    singleModel->inSecondBGComboNumber = comboNumber;
}

/*
 * Passes the combo number between this hook and the drill model.
 */
#include "score/TestSingleControllerScript.h"

#include "score/SingleDrillModel.h"

// The model is looked up once, so it must outlive this hook.
TestSingleControllerScript::TestSingleControllerScript()
    : singleModel(&SingleDrillLink::current()) {}

void TestSingleControllerScript::OnStart() {
    if (comboNumber == 0)
        comboNumber = singleModel->inSecondBGComboNumber;
}

void TestSingleControllerScript::OnUpdate() {
    singleModel->inSecondBGComboNumber = comboNumber;
}

/*
 * Fills the thresholds left unset from the run counters, then writes both back on each update.
 */
#include "score/TestStaveControllerScript.h"

#include "score/BaseCommonParamsFlow.h"

void TestStaveControllerScript::OnStart() {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    // Each threshold is tested alone, so one can be preset while the other is inherited.
    if (studyAccuracy == 0)
        studyAccuracy = flow.studyAccuracy;
    if (testAccuracy == 0)
        testAccuracy = flow.testAccuracy;
}

void TestStaveControllerScript::OnUpdate() {
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    flow.studyAccuracy = studyAccuracy;
    flow.testAccuracy = testAccuracy;
}

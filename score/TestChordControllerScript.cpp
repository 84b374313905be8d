/*
 * Copies three settings out of the run counters and the chord model once, then pushes its own
 * fields back on each update, which overrides changes made to them elsewhere.
 */
#include "score/TestChordControllerScript.h"

#include "score/BaseCommonParamsFlow.h"
#include "score/ChordDrillModel.h"

// Values set on the fields before this point are lost; only later edits reach the run.
void TestChordControllerScript::OnStart() {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    studyCheckNumber = flow.studyCheckNumber;
    studyAccuracy = flow.studyAccuracy;
    isShowStartExamButtionBool = ChordDrillLink::current().isShowStartExamButtionBool;
}

void TestChordControllerScript::OnUpdate() {
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    flow.studyCheckNumber = studyCheckNumber;
    flow.studyAccuracy = studyAccuracy;
    ChordDrillLink::current().isShowStartExamButtionBool = isShowStartExamButtionBool;
}

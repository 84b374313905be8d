#include "score/TestChordControllerScript.h"

#include "Chord/CommonParamsChord.h"
#include "score/BaseCommonParamsFlow.h"

void TestChordControllerScript::OnStart() {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    studyCheckNumber = flow.studyCheckNumber;
    studyAccuracy = flow.studyAccuracy;
    isShowStartExamButtionBool = CommonParamsChord::Instance().isShowStartExamButtionBool;
}

void TestChordControllerScript::OnUpdate() {
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    flow.studyCheckNumber = studyCheckNumber;
    flow.studyAccuracy = studyAccuracy;
    CommonParamsChord::Instance().isShowStartExamButtionBool = isShowStartExamButtionBool;
}

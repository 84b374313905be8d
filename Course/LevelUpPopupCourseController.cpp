/*
 * Fills the result popup once, as it starts, from the shared run counters, so the accuracy and
 * currentSongName must be set before then.
 */
#include "Course/LevelUpPopupCourseController.h"

#include "score/BaseCommonParamsFlow.h"

void LevelUpPopupCourseController::start() {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    SetText(headlineText, currentSongName);
    ShowStars(ResultPopupRules::Song(flow.testRealAccuracy));
    LerpoValue(fromNumber, flow.testRealAccuracy, SuccessText, "%");
    LerpoValue(fromNumber, flow.studyUseTime, StudyTimeText);
}

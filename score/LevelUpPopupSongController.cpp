/*
 * Fills the Song popup once, when it starts, from the shared run counters; currentSongName must be
 * set before then.
 */
#include "score/LevelUpPopupSongController.h"

#include "score/BaseCommonParamsFlow.h"

void LevelUpPopupSongController::start() {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    SetText(headlineText, currentSongName);
    ShowStars(ResultPopupRules::Song(flow.testRealAccuracy));
    LerpoValue(fromNumber, static_cast<float>(flow.levelFinalScore), SuccessText);
    LerpoValue(fromNumber, flow.studyUseTime, StudyTimeText);
}

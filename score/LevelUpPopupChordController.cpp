/*
 * Replaces two steps of the Stave popup, the rating and the numbers, and inherits the rest. The
 * inherited start and button clicks call Outcome, so the Chord rules decide both the display and
 * where the buttons lead.
 */
#include "score/LevelUpPopupChordController.h"

#include "score/BaseCommonParamsFlow.h"

ResultPopupRules::Outcome LevelUpPopupChordController::Outcome() const {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    return ResultPopupRules::Chord(flow.testRealAccuracy, flow.testAccuracy);
}

void LevelUpPopupChordController::ShowNumbers() {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    LerpoValue(fromNumber, flow.testRealAccuracy, correctAmountText, "%");
    LerpoValue(fromNumber, flow.studyUseTime, timeAmountText, "秒");
    LerpoValue(fromNumber, static_cast<float>(flow.comboNumber), comboAmountText, "个");
    LerpoValue(fromNumber, static_cast<float>(flow.levelFinalScore), scoreAmountText, "分");
}

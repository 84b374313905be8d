/*
 * Supplies the hard-working texts to the shared ranking popup. Own rows take the stored name and
 * avatar first, then the cached places; list rows take their values from the server's reply.
 */
#include "shell/HwRankingController.h"

#include "shell/RankingRowView.h"

void HwRankingController::startOwnRows() {
    fillOwnNames();
    fillOwnRows();
}

void HwRankingController::fillOwnLines(const RankingMode& mode, engine::GameObject& row,
                                       const RankingBean& bean) {
    // A score of 0 or less leaves the score line as it was, while the second line is written
    // either way.
    if (bean.Score() > 0) {
        RankingRowView::SetScoreLine(row, mode.hardWorkingTitle1 + std::to_string(bean.Score()));
    }
    RankingRowView::SetSecondLine(
        row, bean.MostValue() ? mode.hardWorkingTitle2 + *bean.MostValue() : "");
}

void HwRankingController::fillListRow(moduleName mode, engine::GameObject& row,
                                      const RankingReply::Row& value) {
    const RankingMode& table = RankingModes::Of(mode);
    fillListRowCommon(row, value);
    // Unlike an own row, a list row shows its score even at 0.
    RankingRowView::SetScoreLine(row, table.hardWorkingTitle1 + std::to_string(value.bean.Score()));
    RankingRowView::SetSecondLine(
        row, value.bean.MostValue() ? table.hardWorkingTitle2 + *value.bean.MostValue() : "");
}

#include "shell/HwRankingController.h"

#include "shell/RankingRowView.h"

void HwRankingController::startOwnRows() {
    fillOwnNames();
    const auto& cache = RankingParams::Instance().rankingBeanMySelfDict;
    for (moduleName mode : kModes) {
        const RankingMode& table = RankingModes::Of(mode);
        const auto found = cache.find(table.hardWorkingKey);
        engine::GameObject* row = ownItem(mode);
        if (found == cache.end() || row == nullptr) {
            continue;
        }
        const RankingBean& bean = found->second;
        RankingRowView::SetBadge(*row, OwnBadge(bean));
        if (bean.Score() > 0) {
            RankingRowView::SetScoreLine(*row,
                                         table.hardWorkingTitle1 + std::to_string(bean.Score()));
        }
        RankingRowView::SetSecondLine(
            *row, bean.MostValue() ? table.hardWorkingTitle2 + *bean.MostValue() : "");
        rankNumber(mode) = bean.RankNumber();
    }
}

void HwRankingController::fillListRow(moduleName mode, engine::GameObject& row,
                                      const RankingReply::Row& value) {
    const RankingMode& table = RankingModes::Of(mode);
    fillListRowCommon(row, value);
    RankingRowView::SetScoreLine(row, table.hardWorkingTitle1 + std::to_string(value.bean.Score()));
    RankingRowView::SetSecondLine(
        row, value.bean.MostValue() ? table.hardWorkingTitle2 + *value.bean.MostValue() : "");
}

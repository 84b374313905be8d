#include "shell/RankingController.h"

#include "shell/RankingRowView.h"

void RankingController::startOwnRows() {
    fillOwnNames();
    RankingParams::Instance().getRankingMySelf([self = handle<RankingController>()](bool) {
        if (RankingController* live = self.get()) {
            live->fillOwnRows();
        }
    });
}

void RankingController::fillOwnRows() {
    const auto& cache = RankingParams::Instance().rankingBeanMySelfDict;
    for (moduleName mode : kModes) {
        const auto found = cache.find(RankingModes::Of(mode).rankingKey);
        engine::GameObject* row = ownItem(mode);
        if (found == cache.end() || row == nullptr) {
            continue;
        }
        const RankingBean& bean = found->second;
        RankingRowView::SetBadge(*row, OwnBadge(bean));
        if (bean.Score() > 0) {
            RankingRowView::SetScoreLine(*row, "总分:" + std::to_string(bean.Score()));
        }
        RankingRowView::SetSecondLine(
            *row, bean.MostKey() && bean.MostValue()
                      ? "第" + *bean.MostKey() + "关:" + *bean.MostValue() + "分"
                      : "");
        rankNumber(mode) = bean.RankNumber();
    }
}

void RankingController::fillListRow(moduleName, engine::GameObject& row,
                                    const RankingReply::Row& value) {
    fillListRowCommon(row, value);
    RankingRowView::SetScoreLine(row, "总分:" + std::to_string(value.bean.Score()));
    RankingRowView::SetSecondLine(
        row, value.bothScore ? "双手:" + std::to_string(*value.bothScore) + "分" : "");
}

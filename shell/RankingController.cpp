/*
 * Supplies the score texts of the master ranking's rows: total score first, then either the
 * member's best level or the two-hands score. The member's names are filled at once, while their
 * rows wait for RankingParams to refresh its cache.
 */
#include "shell/RankingController.h"

#include "shell/RankingRowView.h"

void RankingController::startOwnRows() {
    fillOwnNames();
    // The success flag is ignored: after a failed refresh the rows are filled from the places
    // cached earlier.
    RankingParams::Instance().getRankingMySelf([self = handle<RankingController>()](bool) {
        if (RankingController* live = self.get()) {
            live->fillOwnRows();
        }
    });
}

void RankingController::fillOwnLines(const RankingMode&, engine::GameObject& row,
                                     const RankingBean& bean) {
    // Without a positive score the score line keeps its present text, whereas the second line is
    // written either way.
    if (bean.Score() > 0) {
        RankingRowView::SetScoreLine(row, "总分:" + std::to_string(bean.Score()));
    }
    // Both texts are needed before either is dereferenced: key "12" with value "300" gives
    // 第12关:300分, and one alone gives an empty line.
    RankingRowView::SetSecondLine(row,
                                  bean.MostKey() && bean.MostValue()
                                      ? "第" + *bean.MostKey() + "关:" + *bean.MostValue() + "分"
                                      : "");
}

void RankingController::fillListRow(moduleName, engine::GameObject& row,
                                    const RankingReply::Row& value) {
    fillListRowCommon(row, value);
    RankingRowView::SetScoreLine(row, "总分:" + std::to_string(value.bean.Score()));
    RankingRowView::SetSecondLine(
        row, value.bothScore ? "双手:" + std::to_string(*value.bothScore) + "分" : "");
}

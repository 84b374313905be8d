#pragma once

#include "shell/BaseRankingController.h"

// The master ranking popup ("高手榜"): best scores by mode. Opening it refreshes the member's
// own places before their rows are filled.
class RankingController : public BaseRankingController {
  protected:
    const char* kindName() const override { return "高手榜"; }
    const char* listMember() const override { return "ranking100"; }
    void startOwnRows() override;
    const char* ownKey(const RankingMode& mode) const override { return mode.rankingKey; }
    void fillOwnLines(const RankingMode& mode, engine::GameObject& row,
                      const RankingBean& bean) override;
    void fillListRow(moduleName mode, engine::GameObject& row,
                     const RankingReply::Row& value) override;
    bool emptyListStaysLoading() const override { return false; }
};

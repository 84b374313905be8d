#pragma once

#include "shell/BaseRankingController.h"

// The hard-working ranking popup ("肝帝榜"): most practice by mode, with each mode's own
// titles. Its own rows come from the places cached at the last refresh.
class HwRankingController : public BaseRankingController {
  protected:
    const char* kindName() const override { return "肝帝榜"; }
    const char* listMember() const override { return "hardWorking100"; }
    void startOwnRows() override;
    const char* ownKey(const RankingMode& mode) const override { return mode.hardWorkingKey; }
    void fillOwnLines(const RankingMode& mode, engine::GameObject& row,
                      const RankingBean& bean) override;
    void fillListRow(moduleName mode, engine::GameObject& row,
                     const RankingReply::Row& value) override;
    bool emptyListStaysLoading() const override { return true; }
};

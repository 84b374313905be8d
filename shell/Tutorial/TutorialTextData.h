#pragma once

#include <optional>
#include <vector>

#include "foundation/Util/BaseSingletonManager.h"
#include "shell/Tutorial/TutorialInfoBean.h"

// The built-in steps of every tutorial chain.
class TutorialTextData : public BaseSingletonManager<TutorialTextData> {
  public:
    std::vector<TutorialInfoBean> list;

    // The step of this id, or none; the table is built anew on every lookup.
    std::optional<TutorialInfoBean> GetTutorialInfoById(int tid);
    static std::vector<TutorialInfoBean> CreateTutorialInfoList();

  private:
    friend class BaseSingletonManager<TutorialTextData>;
    TutorialTextData() = default;
};

#pragma once

#include <memory>
#include <vector>

#include "foundation/Util/BaseSingletonManager.h"

class TieView;

// The shared record of the running practice in the score modes.
class BaseCommonParamsFlow : public BaseSingletonManager<BaseCommonParamsFlow> {
  public:
    // Ties whose starting note is drawn and whose closing note is not yet; a mode clears
    // them when it starts a new score.
    std::vector<std::shared_ptr<TieView>> tieViewList;

  private:
    friend class BaseSingletonManager<BaseCommonParamsFlow>;
    BaseCommonParamsFlow() = default;
};

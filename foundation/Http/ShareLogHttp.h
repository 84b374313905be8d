#pragma once

#include "foundation/Bean/ShareLogBean.h"
#include "foundation/Http/BaseZqHttp.h"

// Logs a share of the ranking card.
class ShareLogHttp : public BaseZqHttp<ShareLogHttp> {
  public:
    // A log without a member id (nobody logged in) is not sent: the callback answers false.
    void add(const ShareLogBean& log, actionResult callback);
};

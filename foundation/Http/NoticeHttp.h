#pragma once

#include "foundation/Http/BaseZqHttp.h"

// The ten newest notices.
class NoticeHttp : public BaseZqHttp<NoticeHttp> {
  public:
    void getNoticeListTop10(actionResult callback);
};

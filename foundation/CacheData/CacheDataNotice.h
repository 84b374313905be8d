#pragma once

#include "foundation/Bean/NoticeBean.h"
#include "foundation/Util/BaseSingletonManager.h"

#include <vector>

// The notices last fetched, for the home ticker to show without asking the server again.
class CacheDataNotice : public BaseSingletonManager<CacheDataNotice> {
  public:
    static constexpr const char* KEY_NOTICE_LIST = "NoticeBeanList";

    void saveNoticeBeanList(const std::vector<NoticeBean>& notices);
    // Empty when none were saved or the stored list cannot be read.
    std::vector<NoticeBean> getNoticeBeanList() const;
};

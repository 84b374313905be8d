/*
 * Ties the common cache base to SongBean, its list name and its HTTP service.
 */
#pragma once

#include "foundation/Bean/SongBean.h"
#include "foundation/CacheData/BaseCacheData.h"

// The unsent Song results.
class CacheDataSong : public BaseCacheData<CacheDataSong, SongBean> {
  public:
    CacheDataSong() : BaseCacheData("SongBeanNotSubmitList") {}
    IZqHttp* GetZqHttp() override;
};

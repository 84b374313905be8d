/*
 * Ties the common cache base to SingleBean, its list name and its HTTP service.
 */
#pragma once

#include "foundation/Bean/SingleBean.h"
#include "foundation/CacheData/BaseCacheData.h"

// The unsent Single results.
class CacheDataSingle : public BaseCacheData<CacheDataSingle, SingleBean> {
  public:
    CacheDataSingle() : BaseCacheData("singleNotSubmitList") {}
    IZqHttp* GetZqHttp() override;
};

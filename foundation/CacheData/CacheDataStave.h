/*
 * Ties the common cache base to StaveBean, its list name and its HTTP service.
 */
#pragma once

#include "foundation/Bean/StaveBean.h"
#include "foundation/CacheData/BaseCacheData.h"

// The unsent Stave results.
class CacheDataStave : public BaseCacheData<CacheDataStave, StaveBean> {
  public:
    CacheDataStave() : BaseCacheData("staveNotSubmitList") {}
    IZqHttp* GetZqHttp() override;
};

/*
 * Ties the common cache base to ChordBean, its list name and its HTTP service.
 */
#pragma once

#include "foundation/Bean/ChordBean.h"
#include "foundation/CacheData/BaseCacheData.h"

// The unsent Chord results.
class CacheDataChord : public BaseCacheData<CacheDataChord, ChordBean> {
  public:
    CacheDataChord() : BaseCacheData("ChordBeanNotSubmitList") {}
    IZqHttp* GetZqHttp() override;
};

#pragma once

#include "foundation/Bean/RhythmBean.h"
#include "foundation/CacheData/BaseCacheData.h"

#include <optional>
#include <string>
#include <vector>

// The unsent Rhythm results, and the cell weights last fetched per hand model, one weight
// array per row of the server's weight list.
class CacheDataRhythm : public BaseCacheData<CacheDataRhythm, RhythmBean> {
  public:
    using WeightList = std::vector<std::vector<int>>;

    CacheDataRhythm() : BaseCacheData("rhythmNotSubmitList") {}
    IZqHttp* GetZqHttp() override;

    // hand: "Left" or "Right".
    void SetRhythmWeightList(const WeightList& weights, const std::string& hand);
    // Nothing when none was kept for the hand or the kept value cannot be read.
    std::optional<WeightList> GetRhythmWeightList(const std::string& hand) const;
};

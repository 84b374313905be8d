#pragma once

#include "foundation/Bean/RankingBean.h"
#include "shell/RankingParams.h"

// The member's cached places: every mode and kind at `rank`.
inline void CachePlaces(int rank) {
    auto& cache = RankingParams::Instance().rankingBeanMySelfDict;
    cache.clear();
    for (const char* key : RankingParams::DICT_KEY_ARRAY) {
        RankingBean bean;
        bean.RankNumber(rank);
        cache[key] = bean;
    }
}

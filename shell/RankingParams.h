#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "foundation/Bean/RankingBean.h"
#include "foundation/Util/BaseSingletonManager.h"

// The member's own place in every ranking, for the whole run: refreshed after each login.
class RankingParams : public BaseSingletonManager<RankingParams> {
  public:
    // The cache keys, which are also the members of the own-ranking reply.
    static constexpr std::array<const char*, 10> DICT_KEY_ARRAY{
        "singleRankingMySelf",     "singleHardWorkingMySelf", "rhythmRankingMySelf",
        "rhythmHardWorkingMySelf", "staveRankingMySelf",      "staveHardWorkingMySelf",
        "songRankingMySelf",       "songHardWorkingMySelf",   "chordRankingMySelf",
        "chordHardWorkingMySelf"};

    std::map<std::string, RankingBean> rankingBeanMySelfDict;

    // Refreshes the cache; callback (may be none) hears whether the reply was true. A false
    // or unreadable reply leaves the cache as it was.
    void getRankingMySelf(std::function<void(bool)> callback);
    void clearRankingBeanMySelfDict() { rankingBeanMySelfDict.clear(); }

    // The own-ranking reply's lists; false when the reply or one of its lists is unreadable.
    static bool Read(const std::string& body, std::map<std::string, RankingBean>& out);
};

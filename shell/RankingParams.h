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
    static constexpr const char* SINGLE_RANKING_MYSELF = "singleRankingMySelf";
    static constexpr const char* SINGLE_HARDWORKING_MYSELF = "singleHardWorkingMySelf";
    static constexpr const char* RHYTHM_RANKING_MYSELF = "rhythmRankingMySelf";
    static constexpr const char* RHYTHM_HARDWORKING__MYSELF = "rhythmHardWorkingMySelf";
    static constexpr const char* STAVE_RANKING_MYSELF = "staveRankingMySelf";
    static constexpr const char* STAVE_HARDWORKING__MYSELF = "staveHardWorkingMySelf";
    static constexpr const char* SONG_RANKING_MYSELF = "songRankingMySelf";
    static constexpr const char* SONG_HARDWORKING__MYSELF = "songHardWorkingMySelf";
    static constexpr const char* CHORD_RANKING_MYSELF = "chordRankingMySelf";
    static constexpr const char* CHORD_HARDWORKING__MYSELF = "chordHardWorkingMySelf";
    static constexpr std::array<const char*, 10> DICT_KEY_ARRAY{
        SINGLE_RANKING_MYSELF,      SINGLE_HARDWORKING_MYSELF, RHYTHM_RANKING_MYSELF,
        RHYTHM_HARDWORKING__MYSELF, STAVE_RANKING_MYSELF,      STAVE_HARDWORKING__MYSELF,
        SONG_RANKING_MYSELF,        SONG_HARDWORKING__MYSELF,  CHORD_RANKING_MYSELF,
        CHORD_HARDWORKING__MYSELF};

    std::map<std::string, RankingBean> rankingBeanMySelfDict;

    // Refreshes the cache; callback (may be none) hears whether the reply was true. A false
    // or unreadable reply leaves the cache as it was.
    void getRankingMySelf(std::function<void(bool)> callback);
    void clearRankingBeanMySelfDict() { rankingBeanMySelfDict.clear(); }

    // The own-ranking reply's lists; false when the reply or one of its lists is unreadable.
    static bool Read(const std::string& body, std::map<std::string, RankingBean>& out);
};

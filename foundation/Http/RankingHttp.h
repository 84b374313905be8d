/*
 * Declares one asynchronous query per ranking table; results arrive only through the callback, as
 * the methods return nothing.
 */
#pragma once

#include "foundation/Http/BaseZqHttp.h"

// The rankings by mode, the member's own places, and the share card's figures.
class RankingHttp : public BaseZqHttp<RankingHttp> {
  public:
    void SingleRanking(actionResult callback);
    void RhythmRanking(actionResult callback);
    void StaveRanking(actionResult callback);
    void SongRanking(actionResult callback);
    void ChordRanking(actionResult callback);
    // Takes no member argument: the answer depends on the access token stored when the request is
    // made.
    void SingleRankingMySelf(actionResult callback);
    void StaveRankingMySelf(actionResult callback);
    void SongRankingMySelf(actionResult callback);
    void ChordRankingMySelf(actionResult callback);
    void RhythmRankingMySelf(actionResult callback);
    void rankingShardContent(actionResult callback);
};

/*
 * Each ranking query is a POST with an empty form to its own path under "/mvapi/ranking/", so the
 * path alone selects the table and no mode, page or limit is sent. The callback is moved on to the
 * base class's post, and the class itself keeps no state, so queries may be made in any order.
 */
#include "foundation/Http/RankingHttp.h"

void RankingHttp::SingleRanking(actionResult callback) {
    post("/mvapi/ranking/singleRanking", {}, std::move(callback));
}

void RankingHttp::RhythmRanking(actionResult callback) {
    post("/mvapi/ranking/rhythmRanking", {}, std::move(callback));
}

void RankingHttp::StaveRanking(actionResult callback) {
    post("/mvapi/ranking/staveRanking", {}, std::move(callback));
}

void RankingHttp::SongRanking(actionResult callback) {
    post("/mvapi/ranking/songRanking", {}, std::move(callback));
}

void RankingHttp::ChordRanking(actionResult callback) {
    post("/mvapi/ranking/chordRanking", {}, std::move(callback));
}

// This query and the other MySelf ones send no member id; the access token that goes with the
// request is what identifies the member.
void RankingHttp::SingleRankingMySelf(actionResult callback) {
    post("/mvapi/ranking/singleRankingMySelf", {}, std::move(callback));
}

void RankingHttp::StaveRankingMySelf(actionResult callback) {
    post("/mvapi/ranking/staveRankingMySelf", {}, std::move(callback));
}

void RankingHttp::SongRankingMySelf(actionResult callback) {
    post("/mvapi/ranking/songRankingMySelf", {}, std::move(callback));
}

void RankingHttp::ChordRankingMySelf(actionResult callback) {
    post("/mvapi/ranking/chordRankingMySelf", {}, std::move(callback));
}

void RankingHttp::RhythmRankingMySelf(actionResult callback) {
    post("/mvapi/ranking/rhythmRankingMySelf", {}, std::move(callback));
}

void RankingHttp::rankingShardContent(actionResult callback) {
    post("/mvapi/ranking/rankingShardContent", {}, std::move(callback));
}

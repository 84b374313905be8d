/*
 * Holds one constant row per ranked mode with its cache keys, server requests and tab labels, and
 * turns a popup opener's message into a mode.
 */
#include "shell/RankingModes.h"

namespace {

using RP = RankingParams;

// Of indexes this table by the enum's value, so the rows must stay in moduleName order. A row too
// few would still compile and leave null pointers in the last entry.
constexpr std::array<RankingMode, RankingModes::kCount> kModes{{
    {RP::SINGLE_RANKING_MYSELF, RP::SINGLE_HARDWORKING_MYSELF, &RankingHttp::SingleRanking,
     &RankingHttp::SingleRankingMySelf, nullptr, "音符数:", "局数:"},
    {RP::RHYTHM_RANKING_MYSELF, RP::RHYTHM_HARDWORKING__MYSELF, &RankingHttp::RhythmRanking,
     nullptr, "节奏", "局数:", ""},
    {RP::STAVE_RANKING_MYSELF, RP::STAVE_HARDWORKING__MYSELF, &RankingHttp::StaveRanking,
     &RankingHttp::StaveRankingMySelf, "调式", "音符数:", ""},
    {RP::SONG_RANKING_MYSELF, RP::SONG_HARDWORKING__MYSELF, &RankingHttp::SongRanking,
     &RankingHttp::SongRankingMySelf, "歌曲", "局数:", ""},
    {RP::CHORD_RANKING_MYSELF, RP::CHORD_HARDWORKING__MYSELF, &RankingHttp::ChordRanking,
     &RankingHttp::ChordRankingMySelf, "和弦", "音符数:", ""},
}};

}  // namespace

const RankingMode& RankingModes::Of(moduleName mode) {
    // There is no range check, so the value must be one of the five enumerators.
    return kModes[static_cast<std::size_t>(mode)];
}

moduleName RankingModes::FromMessage(const std::string& message) {
    // Only a single digit counts: "3" gives '3' - '1' = 2, which is stave, while "0", "6" and "12"
    // fall back to single.
    if (message.size() == 1 && message[0] >= '1' && message[0] <= '5') {
        return static_cast<moduleName>(message[0] - '1');
    }
    return moduleName::single;
}

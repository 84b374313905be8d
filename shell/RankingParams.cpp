/*
 * Fetches the member's own places for all rankings in one request and swaps them into the shared
 * cache only when the whole reply could be read.
 */
#include "shell/RankingParams.h"

#include <utility>

#include "foundation/Http/UserHttp.h"
#include "shell/RankingReply.h"
#include "shell/ReplyFields.h"

void RankingParams::getRankingMySelf(std::function<void(bool)> callback) {
    UserHttp::Instance().getRankingMySelf(
        [callback = std::move(callback)](bool ok, const std::string& text) {
            // Read fills a local map, so a reply that fails halfway cannot disturb the cache.
            std::map<std::string, RankingBean> read;
            ok = ok && Read(text, read);
            if (ok) {
                // The cache is replaced before the callback runs, so the callback already sees the
                // new places.
                Instance().rankingBeanMySelfDict = std::move(read);
            }
            if (callback) {
                callback(ok);
            }
        });
}

bool RankingParams::Read(const std::string& body, std::map<std::string, RankingBean>& out) {
    const auto result = ReplyFields::Result(body);
    if (!result || !result->is_object()) {
        return false;
    }
    // On success every key has an entry, blank where there is no ranking; the ranking box relies
    // on that when it looks for its two keys. On failure out may be partly filled and should be
    // discarded.
    for (const char* key : DICT_KEY_ARRAY) {
        const auto found = result->find(key);
        // "" (or nothing) is no ranking in that list.
        const bool none = found == result->end() || found->is_null() ||
                          (found->is_string() && found->get_ref<const std::string&>().empty());
        if (none) {
            out.emplace(key, RankingBean{});
            continue;
        }
        auto bean = RankingReply::Bean(*found);
        if (!bean) {
            return false;
        }
        out.emplace(key, std::move(*bean));
    }
    return true;
}

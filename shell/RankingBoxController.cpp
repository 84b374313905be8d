/*
 * Fills a small box with the logged-in member's places in one mode's two rankings and the rise
 * since the last fetch. start reveals the labels and sends the mode's request; the reply goes
 * through mySelfCallBack to setRankingBoxValue, which compares each list's first row with the
 * entry cached in RankingParams and then overwrites that entry. Both keys must be in that cache
 * when the reply arrives, or the labels stay as they are.
 */
#include "shell/RankingBoxController.h"

#include "foundation/CacheData/CacheDataUser.h"
#include "shell/PopupLayout.h"
#include "shell/RankingReply.h"
#include "shell/ReplyFields.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto o = object.lock()) {
        o->setActive(on);
    }
}

std::string Red(int number) {
    return "<color=red>" + std::to_string(number) + "</color>";
}

// The first row of a list member; nothing when the list is malformed, none when empty.
std::optional<std::optional<RankingBean>> FirstRow(const nlohmann::json& result,
                                                   const char* member) {
    // A missing member comes back as a JSON null, which List reads as an empty list, so it counts
    // as unranked and not as malformed.
    const auto rows = RankingReply::List(ReplyFields::Member(result, member));
    if (!rows) {
        return std::nullopt;
    }
    if (rows->empty()) {
        return std::optional<RankingBean>{};
    }
    return std::optional<RankingBean>(rows->front().bean);
}

}  // namespace

void RankingBoxController::copySettingsFrom(const engine::Component& prototype) {
    // The cast is unchecked, so the prototype must be a RankingBoxController. Only the mode is
    // taken over, not the object references.
    moduleNameValue = static_cast<const RankingBoxController&>(prototype).moduleNameValue;
}

void RankingBoxController::start() {
    if (!CacheDataUser::Instance().isLogin()) {
        return;
    }
    Show(noLoginText, false);
    for (const auto* label : {&rankingText, &hardWorkingText, &rankingValue, &rankingValue2,
                              &hardWorkingValue, &hardWorkingValue2}) {
        Show(*label, true);
    }
    // The reference points into a static table, so the callback may keep it after start has
    // returned.
    const RankingMode& mode = RankingModes::Of(moduleNameValue);
    if (mode.mySelf == nullptr) {
        return;
    }
    (RankingHttp::Instance().*
     mode.mySelf)([self = handle<RankingBoxController>(), &mode](bool ok, const std::string& text) {
        // The box may be gone when the reply comes; the handle then gives null and the reply is
        // dropped.
        if (RankingBoxController* live = self.get()) {
            live->mySelfCallBack(mode, ok, text);
        }
    });
}

void RankingBoxController::mySelfCallBack(const RankingMode& mode, bool ok,
                                          const std::string& text) {
    if (const auto result = ok ? ReplyFields::Result(text) : std::nullopt) {
        setRankingBoxValue(*result, mode.rankingKey, mode.hardWorkingKey);
    }
}

void RankingBoxController::setRankingBoxValue(const nlohmann::json& result,
                                              const std::string& rankingKey,
                                              const std::string& hardWorkingKey) {
    const auto& cache = RankingParams::Instance().rankingBeanMySelfDict;
    // update looks its entry up with operator[], which would insert a blank one for an absent key.
    if (!cache.contains(rankingKey) || !cache.contains(hardWorkingKey)) {
        return;
    }
    const auto master = FirstRow(result, "rankingMySelfList");
    const auto hardWorking = FirstRow(result, "hardWorkingMySelfList");
    // Both lists are read before either update, so a malformed second list cannot leave the first
    // one's place already cached.
    if (!master || !hardWorking) {
        return;
    }
    const Place m = update(*master, rankingKey);
    const Place h = update(*hardWorking, hardWorkingKey);
    PopupLayout::SetText(rankingValue, m.change);
    PopupLayout::SetText(rankingValue2, m.rank);
    PopupLayout::SetText(hardWorkingValue, h.change);
    PopupLayout::SetText(hardWorkingValue2, h.rank);
}

RankingBoxController::Place RankingBoxController::update(const std::optional<RankingBean>& now,
                                                         const std::string& key) {
    Place place;
    // An empty list gives the default texts and leaves the cached entry untouched.
    if (!now) {
        return place;
    }
    RankingBean& cached = RankingParams::Instance().rankingBeanMySelfDict[key];
    // Read before the writes below, because cached refers to the very entry they change.
    const int before = cached.RankNumber();
    const int after = now->RankNumber();
    // Only a member who holds a place now can have risen: one who dropped out of the ranking
    // (no place, or one past 1000) shows no change.
    const bool placed = after > 0 && after <= 1000;
    // With no earlier place the whole new rank is shown as the rise: 0 to 37 gives 上升37位, while 12
    // to 5 gives 上升7位 and 5 to 12 keeps 无变化.
    if (placed && before == 0) {
        place.change = "上升" + Red(after) + "位";
    } else if (placed && before - after > 0) {
        place.change = "上升" + Red(before - after) + "位";
    }
    if (placed) {
        place.rank = "排名" + Red(after) + "位";
    }
    cached.Id(now->Id());
    cached.NickName(now->NickName());
    cached.HeadImage(now->HeadImage());
    // Stored even when outside 1 to 1000, so the next comparison starts from it: 1500 now and 900
    // next time shows a rise of 600.
    cached.RankNumber(after);
    cached.Score(now->Score());
    // A row without this text keeps the cached one instead of erasing it.
    if (now->MostKey()) {
        cached.MostKey(now->MostKey());
    }
    if (now->MostValue()) {
        cached.MostValue(now->MostValue());
    }
    return place;
}

/*
 * Shows how many stars a player's stored best result on the current level is worth.
 * setHistoryStart greys the stars and, for a logged-in player, asks the backend; the reply reaches
 * getMaxRightByLevelCallBack, which has ParseReply check it and then lights the stars whose
 * thresholds are met.
 */
#include "Single/HistoryStarsController.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "Single/SingleModel.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/SingleHttp.h"
#include "foundation/Util/NumberText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace {

// An integer field given as a number or as the text of one.
std::optional<int> IntegerField(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    if (found->is_number_integer()) {
        const auto value = found->get<long long>();
        // The range is checked before the cast: 3000000000 gives no value here instead of a
        // wrapped int.
        if (value < INT32_MIN || value > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    }
    if (found->is_string()) {
        return NumberText::ParseInt(found->get<std::string>());
    }
    return std::nullopt;
}

}  // namespace

void HistoryStarsController::start() {
    setHistoryStart();
}

void HistoryStarsController::setStar(const std::weak_ptr<engine::GameObject>& star, bool yellow) {
    if (auto o = star.lock()) {
        if (auto* animator = o->getComponent<engine::Animator>()) {
            // The opposite trigger is reset first, so one left pending by an earlier call cannot
            // turn the star back.
            animator->resetTrigger(yellow ? "toGrey" : "toYellow");
            animator->setTrigger(yellow ? "toYellow" : "toGrey");
        }
    }
}

void HistoryStarsController::setHistoryStart() {
    // Greyed before the request, so stars of an earlier level do not linger while it runs or when
    // it fails.
    for (const auto* star : {&star1, &star2, &star3}) {
        setStar(*star, false);
    }
    if (!CacheDataUser::Instance().isLogin()) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    const SingleModel& model = SingleModel::Instance();
    // The reply can come after this component is gone, so the callback holds a weak handle and
    // checks it before the call.
    auto self = handle<HistoryStarsController>();
    SingleHttp::Instance().getMaxRightByLevel(
        std::to_string(model.CurrentLevel()), model.musicalInstruments,
        [self](bool ok, const std::string& text) {
            if (auto history = self.lock(); history && !history->destroyed()) {
                history->getMaxRightByLevelCallBack(ok, text);
            }
        });
}

void HistoryStarsController::setHistoryStartInvoke() {
    // Calls less than half a second apart collapse into one request, sent after the last of them.
    cancelInvoke("setHistoryStart");
    invoke("setHistoryStart", 0.5f, [this] { setHistoryStart(); });
}

std::optional<HistoryStarsController::Best> HistoryStarsController::ParseReply(
    const std::string& text) {
    // With exceptions switched off, malformed text yields a discarded value, which the is_object
    // test turns away.
    const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    const auto result = body.find("result");
    if (result == body.end() || !result->is_object()) {
        return std::nullopt;
    }
    const auto maxRight = IntegerField(*result, "maxRight");
    const auto level = IntegerField(*result, "level");
    // The level later indexes the rule table as level - 1, so it must lie inside the table.
    if (!maxRight || !level || *level < 1 ||
        *level > static_cast<int>(SingleModel::singleSceneLevelPlayRule.size())) {
        return std::nullopt;
    }
    return Best{*maxRight, *level};
}

void HistoryStarsController::getMaxRightByLevelCallBack(bool ok, const std::string& text) {
    const auto best = ok ? ParseReply(text) : std::nullopt;
    auto label = historyText.lock();
    ui::Text* caption = label ? label->getComponentInChildren<ui::Text>(true) : nullptr;
    if (!best) {
        if (caption) {
            caption->setText(kNoNetworkText);
        }
        return;
    }
    if (caption) {
        caption->setText(kHistoryText);
    }
    // The row belongs to the level named in the reply, not to the model's current one.
    const auto& row =
        SingleModel::singleSceneLevelPlayRule[static_cast<std::size_t>(best->level - 1)];
    const std::array<std::pair<int, const std::weak_ptr<engine::GameObject>*>, 3> stars{
        {{row.star1, &star1}, {row.star2, &star2}, {row.star3, &star3}}};
    // Each threshold is tested by itself: with 10, 20 and 30, a best of 20 lights the first two
    // stars.
    for (const auto& [threshold, star] : stars) {
        if (best->maxRight >= threshold) {
            setStar(*star, true);
        }
    }
}

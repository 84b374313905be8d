/*
 * Fills the ranking window: the user's own row per mode and, per tab, a list fetched on demand.
 * start shows the own rows or the guest item and opens the first tab; RankingChange requests a
 * list, rankingListCallBack parses the reply and analyzeRanking100 builds the rows. Each tab's
 * scroll view item doubles as its state: while it exists the list is still to be laid out, and
 * destroying it marks the tab as done. fillOwnRows records the user's places, which the list later
 * uses to scroll, so it has to run before the reply is handled. Subclasses supply the texts, keys
 * and row contents.
 */
#include "shell/BaseRankingController.h"

#include <algorithm>

#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/RankingHttp.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Controls.h"
#include "shell/RankingRowView.h"
#include "shell/ReplyFields.h"

// The cast is unchecked, so the prototype must be a BaseRankingController.
void BaseRankingController::copySettingsFrom(const engine::Component& prototype) {
    rankingItemMatrice = static_cast<const BaseRankingController&>(prototype).rankingItemMatrice;
}

// The enum value is the array index, so the order must follow moduleName. A new mode needs an
// entry here and in the three lookups below, or the index runs past the end.
engine::GameObject* BaseRankingController::ownItem(moduleName mode) const {
    const engine::Ref<engine::GameObject>* items[] = {&singleItem, &rhythmItem, &staveItem,
                                                      &songItem, &chordItem};
    return items[static_cast<int>(mode)]->get();
}

engine::Ref<engine::GameObject> BaseRankingController::scrollViewItem(moduleName mode) const {
    const engine::Ref<engine::GameObject>* items[] = {&singleScrollViewItem, &rhythmScrollViewItem,
                                                      &staveScrollViewItem, &songScrollViewItem,
                                                      &chordScrollViewItem};
    return *items[static_cast<int>(mode)];
}

ui::Toggle* BaseRankingController::toggle(moduleName mode) const {
    const engine::Ref<ui::Toggle>* toggles[] = {&singleToggle, &rhythmToggle, &staveToggle,
                                                &songToggle, &chordToggle};
    return toggles[static_cast<int>(mode)]->get();
}

int& BaseRankingController::rankNumber(moduleName mode) {
    int* numbers[] = {&singleRankNumber, &rhythmRankNumber, &staveRankNumber, &songRankNumber,
                      &chordRankNumber};
    return *numbers[static_cast<int>(mode)];
}

void BaseRankingController::fillOwnRows() {
    const auto& cache = RankingParams::Instance().rankingBeanMySelfDict;
    for (moduleName mode : kModes) {
        const RankingMode& table = RankingModes::Of(mode);
        const auto found = cache.find(ownKey(table));
        engine::GameObject* row = ownItem(mode);
        // Without a cached record or a row object the mode is skipped, and its stored place stays
        // as it was.
        if (found == cache.end() || row == nullptr) {
            continue;
        }
        const RankingBean& bean = found->second;
        // A place of 0 or less is none.
        const bool ranked = bean.RankNumber() > 0 && bean.RankNumber() <= 1000 && bean.Score() > 0;
        // Place 1000 with a score still shows its number; place 1001, or a score of 0, shows the
        // unranked text. The list rows below stop at 100 instead.
        RankingRowView::SetBadge(*row, ranked ? "第" + std::to_string(bean.RankNumber()) + "名"
                                              : RankingRowView::kNotRanked);
        fillOwnLines(table, *row, bean);
        // The place is stored even when the badge shows none; analyzeRanking100 applies its own
        // range before scrolling to it.
        rankNumber(mode) = bean.RankNumber();
    }
}

void BaseRankingController::fillOwnNames() {
    const CacheDataUser& user = CacheDataUser::Instance();
    for (moduleName mode : kModes) {
        if (engine::GameObject* row = ownItem(mode)) {
            RankingRowView::SetName(*row, user.getNickName());
            RankingRowView::LoadAvatar(*this, *row, user.getHeadImgUrl());
        }
    }
}

void BaseRankingController::fillListRowCommon(engine::GameObject& row,
                                              const RankingReply::Row& value) {
    const RankingBean& bean = value.bean;
    RankingRowView::SetName(row, bean.NickName().value_or(""));
    RankingRowView::LoadAvatar(*this, row, bean.HeadImage().value_or(""));
    // A place of 0 or less is none.
    const bool ranked = bean.RankNumber() > 0 && bean.RankNumber() <= 100;
    RankingRowView::SetBadge(
        row, ranked ? std::to_string(bean.RankNumber()) : RankingRowView::kNotRanked);
}

void BaseRankingController::start() {
    StatlyManager::Event("ranking", std::string("打开") + kindName());
    if (CacheDataUser::Instance().isLogin()) {
        startOwnRows();
    } else {
        if (auto guest = guestItem.lock()) {
            guest->setActive(true);
        }
        for (moduleName mode : kModes) {
            // A guest has no place of their own, so the own rows are removed, not just hidden.
            if (engine::GameObject* row = ownItem(mode)) {
                engine().destroy(*row);
            }
        }
    }
    const Popup* popup = gameObject().getComponent<Popup>();
    // Without a popup the message is empty, and FromMessage still has to name a tab to open.
    const moduleName first = RankingModes::FromMessage(popup ? popup->message : "");
    if (ui::Toggle* tab = toggle(first)) {
        // Switching on a tab that is already on would change nothing, so its list is requested
        // directly.
        if (tab->isOn()) {
            RankingChange(first);
        } else {
            tab->setIsOn(true);
        }
    }
}

void BaseRankingController::RankingChange(moduleName mode) {
    const RankingMode& table = RankingModes::Of(mode);
    if (table.tabEvent != nullptr) {
        // The visit is reported before the check below, so returning to a tab already laid out
        // counts as well.
        StatlyManager::Event("ranking", std::string(kindName()) + "-" + table.tabEvent);
    }
    if (!scrollViewItem(mode)) {
        return;  // laid out already
    }
    (RankingHttp::Instance().*
     table.list)([self = handle<BaseRankingController>(), mode](bool ok, const std::string& text) {
        // The reply can arrive after the window has closed; the handle then yields null and the
        // reply is dropped.
        if (BaseRankingController* live = self.get()) {
            live->rankingListCallBack(mode, ok, text);
        }
    });
}

void BaseRankingController::rankingListCallBack(moduleName mode, bool ok, const std::string& text) {
    // A failed request or an unreadable reply leaves the scroll view item in place, so choosing
    // the tab again sends a new request.
    const auto result = ok ? ReplyFields::Result(text) : std::nullopt;
    if (!result) {
        return;
    }
    const auto rows = RankingReply::List(ReplyFields::Member(*result, listMember()));
    if (rows) {
        analyzeRanking100(mode, *rows);
    }
}

void BaseRankingController::analyzeRanking100(moduleName mode,
                                              const std::vector<RankingReply::Row>& rows) {
    engine::GameObject* item = scrollViewItem(mode).get();
    // If two requests for a tab were under way, the later reply stops here once the first has
    // removed the item. An empty list stops here only where the subclass wants the loading state
    // kept.
    if (item == nullptr || (rows.empty() && emptyListStaysLoading())) {
        return;
    }
    // The list's container is known only as the item's parent, so it is read before the item is
    // destroyed.
    engine::Transform* content = item->transform().parent();
    const int own = rankNumber(mode);
    std::vector<engine::GameObject*> shown;
    for (std::size_t i = 0; i < rows.size() && content != nullptr; ++i) {
        const RankingReply::Row& row = rows[i];
        // A row without a score is left out; it still has its place for the scrolling.
        if (row.hasScore && row.bean.Score() != 0) {
            if (engine::GameObject* copy = engine().instantiate(rankingItemMatrice, content)) {
                copy->transform().setLocalScale({1, 1, 1});
                engine::Vec3 p = copy->transform().localPosition();
                p.z = 1;
                copy->transform().setLocalPosition(p);
                fillListRow(mode, *copy, row);
                copy->setActive(true);
                shown.push_back(copy);
            }
        }
        // Places count from 1 and the index from 0, so place 7 matches at index 6. Places 1 to 4
        // do not scroll.
        if (own >= 5 && own <= 100 && own == static_cast<int>(i) + 1) {
            scrollTo(*content, static_cast<int>(i));
        }
    }
    if (content != nullptr) {
        if (engine::Transform* loading = content->find("Loading")) {
            engine().destroy(loading->gameObject());
        }
    }
    // This removal makes RankingChange return early on the next visit, so the list is neither
    // fetched nor built twice.
    engine().destroy(*item);
    if (content != nullptr) {
        layOut(*content, shown);
    }
}

// Rows hang from the container's top centre, each kRowHeight below the one before. The container's
// height becomes the row count times kRowHeight, 0 for no rows, and its width is kept; scrollTo
// relies on that height for its range.
void BaseRankingController::layOut(engine::Transform& content,
                                   const std::vector<engine::GameObject*>& rows) {
    float top = 0;
    for (engine::GameObject* row : rows) {
        engine::Transform& t = row->transform();
        t.setAnchors({0.5f, 1}, {0.5f, 1});
        t.setPivot({0.5f, 1});
        t.setAnchoredPosition({0, -top});
        top += kRowHeight;
    }
    content.setSizeDelta({content.sizeDelta().x, top});
}

// Called while the rows are still being made, before layOut has set the container's height. The
// delayed action therefore measures only when it runs, and holds the container by handle in case
// it is gone by then.
void BaseRankingController::scrollTo(engine::Transform& content, int index) {
    invoke("ScrollToOwnRow", kScrollDelay, [this, target = content.gameObject().handle(), index] {
        engine::GameObject* live = target.get();
        engine::Transform* view = live ? live->transform().parent() : nullptr;
        if (view == nullptr) {
            return;
        }
        const float h = view->rectSize().y;
        // Never past the list's end, where only empty space would show.
        const float range = std::max(0.f, live->transform().rectSize().y - h);
        // With a row height of 200, index 9 asks for 1800 - 680 = 1120; a list 2000 high in a view
        // of 1000 allows 1000, so 1000 is used. An early row whose offset would be negative stays
        // at 0.
        const float y = std::clamp(static_cast<float>(index) * kRowHeight - 680, 0.f, range);
        engine().tweens().moveLocal(live->transform(), {0, h / 2 + y, 1}, kScrollDuration);
    });
}

/*
 * Requests the newest notices at start, saves a readable reply that holds at least one, and builds
 * the strip from the saved list whether the request succeeded or not. A delayed measurement then
 * works out how far the content overhangs the strip, and the update of each frame scrolls over
 * that distance. Until the measurement finds a positive overhang, the titles stand still.
 */
#include "shell/NoticeController.h"

#include <cmath>

#include "foundation/CacheData/CacheDataNotice.h"
#include "foundation/Http/NoticeHttp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/ListContent.h"
#include "shell/ReplyFields.h"
#include "shell/ReplyTo.h"

namespace {
// The room a title item leaves around its text.
constexpr float kItemPadding = 60;
}  // namespace

void NoticeController::start() {
    NoticeHttp::Instance().getNoticeListTop10(
        ReplyTo(*this, &NoticeController::getNoticeListCallBack));
    if (auto content = contentItem.lock()) {
        contenItemRect = content->transform().rectSize();
    }
}

std::optional<std::vector<NoticeBean>> NoticeController::ReadNotices(const std::string& text) {
    const auto result = ReplyFields::Result(text);
    if (!result || !result->is_array()) {
        return std::nullopt;
    }
    std::vector<NoticeBean> notices;
    for (const nlohmann::json& entry : *result) {
        // One entry that is not an object rejects the whole reply, so the saved list is not
        // replaced by part of one.
        if (!entry.is_object()) {
            return std::nullopt;
        }
        NoticeBean notice;
        notice.Id(ReplyFields::Text(entry, "id"));
        notice.Title(ReplyFields::Text(entry, "title"));
        notice.Content(ReplyFields::Text(entry, "content"));
        notice.CreateDate(ReplyFields::Text(entry, "createDate"));
        notices.push_back(std::move(notice));
    }
    return notices;
}

void NoticeController::getNoticeListCallBack(bool ok, const std::string& text) {
    if (ok) {
        // A failed, unreadable or empty reply leaves the saved list as it was, and showSaved still
        // shows it.
        if (const auto notices = ReadNotices(text); notices && !notices->empty()) {
            CacheDataNotice::Instance().saveNoticeBeanList(*notices);
        }
    }
    showSaved();
    invoke("measure", kMeasureDelay, [this] { measure(); });
}

void NoticeController::showSaved() {
    auto content = contentItem.lock();
    if (!content) {
        return;
    }
    for (const NoticeBean& notice : CacheDataNotice::Instance().getNoticeBeanList()) {
        engine::GameObject* item = ListContent::Append(content->transform(), itemBox);
        if (!item) {
            return;
        }
        engine::GameObject* title = item->find("Title Text");
        auto* label = title ? title->getComponent<ui::Text>() : nullptr;
        if (!label) {
            continue;
        }
        label->setText(notice.Title().value_or(""));
        engine::Vec2 size = item->transform().rectSize();
        // The item takes the estimated text width plus the padding, and the label is widened to
        // match; an item without a label keeps the template's width.
        size.x = ListContent::EstimatedWidth(*label) + kItemPadding;
        item->transform().setRectSize(size);
        label->transform().setRectSize({size.x, label->transform().rectSize().y});
    }
    ListContent::StackRight(content->transform());
}

void NoticeController::measure() {
    auto content = contentItem.lock();
    engine::Transform* strip = content ? content->transform().parent() : nullptr;
    if (strip) {
        // Content 900 wide in a strip of 600 gives 300; content that fits gives zero or less,
        // which update takes as nothing to scroll.
        moveXWidth = content->transform().rectSize().x - strip->rectSize().x;
    }
}

void NoticeController::update() {
    if (timer > 0) {
        timer -= engine().deltaTime();
        return;
    }
    auto content = contentItem.lock();
    if (moveXWidth <= 0 || !content) {
        return;
    }
    engine::Vec2 p = content->transform().anchoredPosition();
    // With an overhang of 301 the steps of 2 run from 0 to -302, where the pause starts; once it
    // has run out, the next move jumps back to 0.
    if (std::abs(p.x) >= moveXWidth) {
        p.x = 0;
    } else {
        p.x -= kStep;
        if (std::abs(p.x) >= moveXWidth) {
            timer = kEndPause;
        }
    }
    content->transform().setAnchoredPosition(p);
}

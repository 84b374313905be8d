/*
 * Builds one row for each saved notice, fills its labels, lets the row grow to its text and
 * finally stacks the rows. A template that yields no row ends the work at once.
 */
#include "shell/NoticePopupController.h"

#include "foundation/CacheData/CacheDataNotice.h"
#include "foundation/Util/RichTextUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/ListContent.h"
#include "shell/PopupLayout.h"

namespace {
constexpr float kRowSpacing = 24;
}  // namespace

void NoticePopupController::start() {
    auto parent = itemParent.lock();
    if (!parent) {
        return;
    }
    for (const NoticeBean& notice : CacheDataNotice::Instance().getNoticeBeanList()) {
        engine::GameObject* row = ListContent::Append(parent->transform(), item);
        if (!row) {
            return;
        }
        auto set = [row](const char* name, const std::string& text) {
            if (engine::GameObject* label = row->find(name)) {
                PopupLayout::SetText(label->handle(), text);
            }
        };
        set("Title Text", notice.Title().value_or(""));
        set("Time Text", notice.CreateDate().value_or(""));
        set("Content Text", RichTextUtil::Instance().textToRich(notice.Content().value_or("")));
        // Looked up after the texts are set, because the row has to grow to the notice's real text
        // and not the template's.
        engine::GameObject* content = row->find("Content Text");
        if (auto* label = content ? content->getComponent<ui::Text>() : nullptr) {
            ListContent::GrowToFit(row->transform(), *label);
        }
    }
    // Stacking waits until the rows have grown, since a long notice makes its row taller than the
    // others.
    ListContent::StackDown(parent->transform(), kRowSpacing);
}

/*
 * Writes texts and the avatar into a ranking row by looking up fixed child paths on each call. A
 * row that lacks a child or its text component is skipped silently, so renaming a child in the
 * layout blanks nothing and raises no error.
 */
#include "shell/RankingRowView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "shell/AvatarImage.h"

namespace {

ui::Text* Label(engine::GameObject& row, const char* path) {
    engine::Transform* found = row.transform().find(path);
    // Null covers both a missing path and an object without a Text component, so callers have one
    // check to make.
    return found ? found->gameObject().getComponent<ui::Text>() : nullptr;
}

}  // namespace

void RankingRowView::SetLabel(engine::GameObject& row, const char* path, const std::string& text) {
    if (ui::Text* label = Label(row, path)) {
        label->setText(text);
    }
}

void RankingRowView::SetName(engine::GameObject& row, const std::string& nickName) {
    if (ui::Text* label = Label(row, kName)) {
        // This is why the name bypasses SetLabel: with rich text off, a nickname such as <b>A</b>
        // appears with its brackets. The other labels keep their own setting.
        label->richText = false;
        label->setText(nickName);
    }
}

void RankingRowView::SetBadge(engine::GameObject& row, const std::string& text) {
    SetLabel(row, kBadge, text);
}

void RankingRowView::SetScoreLine(engine::GameObject& row, const std::string& text) {
    SetLabel(row, kScoreLine, text);
}

void RankingRowView::SetSecondLine(engine::GameObject& row, const std::string& text) {
    SetLabel(row, kSecondLine, text);
}

void RankingRowView::LoadAvatar(engine::Component& owner, engine::GameObject& row,
                                const std::string& url) {
    if (engine::Transform* avatar = row.transform().find(kAvatar)) {
        // The target is passed as a handle and not as a raw pointer.
        AvatarImage::Load(owner, avatar->gameObject().handle(), url);
    }
}

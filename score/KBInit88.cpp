/*
 * Builds a display-only keyboard and colours keys on it as hints. Keys are found by object name,
 * so the names in a note list must match those given at start. Hinted names are collected in
 * noteListLast until a call with no notes and no hint restores them all.
 */
#include "score/KBInit88.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/KBEvent.h"
#include "score/KeyboardLayout.h"
#include "score/NoteNameMatcher.h"

namespace {

// Only the KBEvent component is destroyed; the key object stays, since Paint looks it up later.
void AddKey(engine::GameObject& board, const std::string& templ, const std::string& name,
            engine::Vec3 at, bool labelled) {
    engine::GameObject* key = board.engine().instantiate(templ, &board.transform());
    if (!key)
        return;
    key->setName(name);
    key->transform().setLocalScale({1, 1, 1});
    key->transform().setLocalPosition(at);
    if (engine::Transform* label = labelled ? key->transform().find("StepShowText") : nullptr)
        if (auto* text = label->gameObject().getComponent<ui::Text>())
            text->setText(name);
    // The board only shows: its keys do not react to touches.
    if (auto* event = key->getComponent<KBEvent>())
        board.engine().destroy(*event);
}

}  // namespace

void KBInit88::start() {
    // The board takes its fixed full width here, while its height is kept.
    transform().setRectSize({KeyboardLayout::boardWidth88, transform().rectSize().y});
    const auto& white = KeyboardLayout::fullStep88();
    for (size_t i = 0; i < white.size(); ++i)
        AddKey(gameObject(), whiteImage, white[i],
               {KeyboardLayout::whiteKeyStep88 * static_cast<float>(i), -10, 0}, true);
    const auto& black = KeyboardLayout::halfStep88();
    for (size_t i = 0; i < black.size(); ++i)
        AddKey(gameObject(), blackImage, black[i],
               {KeyboardLayout::BlackKeyX88(static_cast<int>(i)), -10, 0}, false);
}

// Names without a key or an image on the board are skipped, and the rest are still painted. The
// list itself is not recorded here.
void KBInit88::Paint(const std::string& noteList, bool hint) {
    for (const std::string& name : NoteNameMatcher::SplitNames(noteList)) {
        engine::Transform* key = nullptr;
        for (engine::Transform* child : transform().children())
            if (child->gameObject().name() == name) {
                key = child;
                break;
            }
        auto* image = key ? key->gameObject().getComponent<ui::Image>() : nullptr;
        if (!image)
            continue;
        // A sharp sign in the name marks a black key, which decides the colour pair used.
        const bool black = name.find('#') != std::string::npos;
        image->color =
            hint ? (black ? kHintBlack : kHintWhite) : (black ? kPlainBlack : kPlainWhite);
    }
}

// Hinting "C4" and then "E4" leaves "C4|E4" in noteListLast; an empty list with false then
// repaints both plain and clears it. A non-empty list with false repaints just those keys and
// leaves the record as it is, so they are painted plain once more at the next reset.
void KBInit88::ShowKeyBoard(const std::string& noteList, bool isChangeColorBool) {
    Paint(noteList, isChangeColorBool);
    if (isChangeColorBool && !noteList.empty())
        noteListLast = noteListLast.empty() ? noteList : noteListLast + "|" + noteList;
    if (!isChangeColorBool && noteList.empty()) {
        Paint(noteListLast, false);
        noteListLast.clear();
    }
}

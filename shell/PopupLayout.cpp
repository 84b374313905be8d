/*
 * Reads and sets popup labels, arranges the Yes and No buttons, and opens one-button messages. The
 * two opening methods fill the opener's template first and open it afterwards, so the new popup
 * starts with the given title and text. Objects that are gone and labels that are missing are
 * skipped.
 */
#include "shell/PopupLayout.h"

#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/MountConfirmPopup.h"

std::string PopupLayout::TextOf(const std::weak_ptr<engine::GameObject>& object) {
    auto o = object.lock();
    const ui::Text* label = o ? o->getComponentInChildren<ui::Text>(true) : nullptr;
    return label ? label->text : std::string{};
}

void PopupLayout::SetText(const std::weak_ptr<engine::GameObject>& object,
                          const std::string& text) {
    if (auto o = object.lock())
        if (auto* label = o->getComponentInChildren<ui::Text>(true))
            label->setText(text);
}

void PopupLayout::ShowButtons(const std::weak_ptr<engine::GameObject>& yes, bool yesShow,
                              const std::weak_ptr<engine::GameObject>& no, bool noShow) {
    auto yesButton = yes.lock();
    auto noButton = no.lock();
    if (yesButton)
        yesButton->setActive(yesShow);
    if (noButton)
        noButton->setActive(noShow);
    // With both buttons shown or both hidden, the positions stay as the scene has them.
    if (yesShow == noShow)
        return;
    // For yesShow true and noShow false this is the Yes button, which moves to x 0 and keeps its y
    // and z; a button that is gone moves nothing.
    if (auto lone = yesShow ? yesButton : noButton) {
        engine::Vec3 p = lone->transform().localPosition();
        p.x = 0;
        lone->transform().setLocalPosition(p);
    }
}

void PopupLayout::OpenNotice(PopupOpener& opener, const std::string& title,
                             const std::string& text) {
    engine::GameObject* message = opener.engine().prototype(opener.popupMatrice);
    if (!message)
        return;
    // OpenConfirmNotice has no such step and leaves this flag of its template as it stands.
    if (auto* popup = message->getComponent<Popup>())
        popup->setIsPauseBool = false;
    FillNotice(*message, title, text);
    opener.OpenPopup();
}

void PopupLayout::OpenConfirmNotice(PopupOpener& opener, const std::string& title,
                                    const std::string& text) {
    engine::GameObject* message = opener.engine().prototype(opener.confirmMatrice);
    if (!message) {
        return;
    }
    FillNotice(*message, title, text);
    opener.OpenComfirmPopup();
}

void PopupLayout::FillNotice(engine::GameObject& message, const std::string& title,
                             const std::string& text) {
    // A template without this component is left unchanged, and the callers still open it. Both
    // flags are written because the template may hold the values of an earlier message.
    if (auto* content = message.getComponent<MountConfirmPopup>()) {
        content->yesShow = true;
        content->noShow = false;
        content->titleText = title;
        content->contentText = text;
    }
}

/*
 * Sends the feedback text a user typed and reacts to the reply. Settings reach a copied popup
 * through copySettingsFrom, start puts them on the labels and buttons, a Yes press sends the text,
 * and the reply comes back into addFeedbackCallBack, which closes the popup.
 */
#include "shell/ConfirmInputPopup.h"

#include "foundation/Http/FeedbackHttp.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/Debug.h"
#include "platform/engine/GameObject.h"
#include "shell/PopupLayout.h"

// The cast is unchecked, so the prototype must be a ConfirmInputPopup. The object references are
// not copied here.
void ConfirmInputPopup::copySettingsFrom(const engine::Component& prototype) {
    const auto& p = static_cast<const ConfirmInputPopup&>(prototype);
    yesShow = p.yesShow;
    noShow = p.noShow;
    titleText = p.titleText;
    contentText = p.contentText;
}

void ConfirmInputPopup::start() {
    PopupLayout::SetText(TitleText, titleText);
    PopupLayout::SetText(placeHolder, contentText);
    PopupLayout::ShowButtons(YesButton, yesShow, NoButton, noShow);
}

void ConfirmInputPopup::yesButtionClick() {
    const std::string text = PopupLayout::TextOf(inputText);
    // An empty text sends nothing and leaves the popup open for another try.
    if (text.empty()) {
        if (auto* opener = gameObject().getComponent<PopupOpener>())
            PopupLayout::OpenNotice(*opener, PopupLayout::kEmptyInputTitle,
                                    PopupLayout::kEmptyInput);
        return;
    }
    // The reply may come after the popup is gone.
    auto self = handle<ConfirmInputPopup>();
    FeedbackHttp::Instance().addFeedback(text, [self](bool ok, const std::string& message) {
        // The handle may still lock while the object is already marked destroyed, so both are
        // tested.
        if (auto popup = self.lock(); popup && !popup->destroyed())
            popup->addFeedbackCallBack(ok, message);
    });
}

void ConfirmInputPopup::addFeedbackCallBack(bool ok, const std::string& message) {
    if (ok) {
        if (auto* opener = gameObject().getComponent<PopupOpener>())
            PopupLayout::OpenNotice(*opener, PopupLayout::kEmptyInputTitle, kThanks);
    } else {
        Debug::Log("提交失败" + message);
    }
    if (auto* popup = gameObject().getComponent<Popup>())
        popup->yesCloseCallBack();
}

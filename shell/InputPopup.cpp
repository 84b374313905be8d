#include "shell/InputPopup.h"

#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"
#include "shell/PopupLayout.h"

void InputPopup::copySettingsFrom(const engine::Component& prototype) {
    const auto& p = static_cast<const InputPopup&>(prototype);
    yesShow = p.yesShow;
    noShow = p.noShow;
    titleText = p.titleText;
    contentText = p.contentText;
    inputValue = p.inputValue;
}

void InputPopup::start() {
    PopupLayout::SetText(TitleText, titleText);
    if (inputValue.empty())
        PopupLayout::SetText(placeHolder, contentText);
    else if (auto field = inputField.lock())
        field->setText(inputValue);
    PopupLayout::ShowButtons(YesButton, yesShow, NoButton, noShow);
}

void InputPopup::yesButtionClick() {
    if (!PopupLayout::TextOf(inputText).empty()) {
        if (auto* popup = gameObject().getComponent<Popup>())
            popup->yesCloseCallBack();
        return;
    }
    if (auto* opener = gameObject().getComponent<PopupOpener>())
        PopupLayout::OpenNotice(*opener, PopupLayout::kEmptyInputTitle, PopupLayout::kEmptyInput);
}

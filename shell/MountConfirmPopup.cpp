/*
 * Takes the texts and button flags from the template into the opened popup, then puts them on its
 * labels and buttons when it starts.
 */
#include "shell/MountConfirmPopup.h"

#include "shell/PopupLayout.h"

void MountConfirmPopup::copySettingsFrom(const engine::Component& prototype) {
    const auto& p = static_cast<const MountConfirmPopup&>(prototype);
    yesShow = p.yesShow;
    noShow = p.noShow;
    titleText = p.titleText;
    contentText = p.contentText;
}

void MountConfirmPopup::start() {
    PopupLayout::SetText(TitleText, titleText);
    PopupLayout::SetText(ContentText, contentText);
    PopupLayout::ShowButtons(YesButton, yesShow, NoButton, noShow);
}

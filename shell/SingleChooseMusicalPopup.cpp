/*
 * Turns on the stored instrument's toggle, shows the tip of the toggle that is on, and stores the
 * choice on confirming. Instruments count from 1 while the toggles and tips count from 0, so the
 * arrays must keep the same order.
 */
#include "shell/SingleChooseMusicalPopup.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/engine/Engine.h"
#include "shell/PopupLayout.h"
#include "shell/SettingsPopupParts.h"

const std::array<std::string, 4> SingleChooseMusicalPopup::kTips{
    "钢琴音域从中央C开始随等级提升左右散开分布，初学者建议选择此音域<color=green>"
    "\n点击主场景底部的按钮-> \n会有练习技巧提示出现</color>",
    "小提琴音域按照第1、3、5把位进行循环练习，随等级提升递进分布<color=green>"
    "\n点击主场景底部的按钮-> \n会有音符提示图出现</color>",
    "吉他音域覆盖前12品所有音符，按照第1、5、8把位随等级提升递进分布<color=green>"
    "\n点击主场景底部的按钮-> \n会有音符提示图出现</color>",
    "注：口琴因使用簧片进行发声，不同品牌与吹气大小都会严重影响音高，请使用实体口琴时多吹奏几次<"
    "color=green>\n点击主场景底部的按钮-> \n会有音符提示图出现</color>",
};

void SingleChooseMusicalPopup::start() {
    const int instrument = CacheUserParameter::Instance().GetChooseMusicalType();
    // Any other number would index outside the array; the toggles then stay as the scene set them.
    if (instrument >= 1 && instrument <= 4) {
        SettingsPopupParts::SwitchOn(radio[static_cast<size_t>(instrument - 1)]);
    }
    // Called directly so that the tip is right from the start, without waiting for a change.
    RadioOnChanged();
}

int SingleChooseMusicalPopup::Chosen() const {
    for (size_t i = 0; i < radio.size(); ++i) {
        // The first toggle that is on wins: the third one, index 2, gives 3.
        if (SettingsPopupParts::IsOn(radio[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void SingleChooseMusicalPopup::RadioOnChanged() {
    if (!TipsBox.lock()) {
        return;
    }
    if (const int chosen = Chosen()) {
        PopupLayout::SetText(TipsText, kTips[static_cast<size_t>(chosen - 1)]);
    }
}

void SingleChooseMusicalPopup::ConfirmPopup() {
    // With no toggle on, the stored instrument is kept and the scene still reloads.
    if (const int chosen = Chosen()) {
        CacheUserParameter::Instance().setChooseMusicalType(chosen);
    }
    SettingsPopupParts::ReloadScene(engine());
}

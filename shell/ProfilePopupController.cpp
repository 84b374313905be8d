/*
 * Fills the profile popup and runs the member's actions from it. At start a logged-in member gets
 * the cached nickname and the avatar, while two requests bring the totals and the result table on
 * their own; anyone else gets a reduced layout and no request is sent. Renaming, deleting the
 * account and logging out each hold a pending mark from the request to its reply, so a repeated
 * press sends nothing. Messages are written on the opener's templates before opening, and a
 * finished deletion or logout reloads the active scene.
 */
#include "shell/ProfilePopupController.h"

#include <array>
#include <optional>

#include "foundation/Bean/ProfileTop10Bean.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/CacheData/MemberDataEraser.h"
#include "foundation/Http/SingleHttp.h"
#include "foundation/Http/UserHttp.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/Debug.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/AppVersionText.h"
#include "shell/AvatarImage.h"
#include "shell/HomeView.h"
#include "shell/InitApplication.h"
#include "shell/InputPopup.h"
#include "shell/ListContent.h"
#include "shell/MountConfirmPopup.h"
#include "shell/PopupLayout.h"
#include "shell/ReplyFields.h"
#include "shell/ReplyTo.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto o = object.lock()) {
        o->setActive(active);
    }
}

}  // namespace

void ProfilePopupController::start() {
    StatlyManager::Event("profile_popup", "个人中心打开");
    PopupLayout::SetText(versionScenob, AppVersionText::Label());
    CacheDataUser& user = CacheDataUser::Instance();
    if (!user.isLogin()) {
        showLoggedOut();
        return;
    }
    PopupLayout::SetText(nickNameTextScenob, user.getNickName());
    // This reply and that of the last ten results fill separate parts of the popup, so they may
    // arrive in either order and one may fail alone.
    SingleHttp::Instance().getLevelAndScore(
        ReplyTo(*this, &ProfilePopupController::showLevelAndScoreCallBack));
    AvatarImage::Load(*this, headScenob, user.getHeadImgUrl());
    UserHttp::Instance().GetLastTenSingleData(
        ReplyTo(*this, &ProfilePopupController::GetSingePlayDatesTop10));
}

void ProfilePopupController::showLoggedOut() {
    SetActive(editButton, false);
    SetActive(exitButtonScenob, false);
    // With the exit button hidden, the update button moves to the middle at x 0, keeping its y and
    // z.
    if (auto button = checkUpdateButtonScenob.lock()) {
        engine::Vec3 p = button->transform().localPosition();
        p.x = 0;
        button->transform().setLocalPosition(p);
    }
    if (auto score = scoreTextScenob.lock()) {
        // Hiding the parent takes the whole totals box away, not just the score.
        if (engine::Transform* box = score->transform().parent()) {
            box->gameObject().setActive(false);
        }
    }
    PopupLayout::SetText(nickNameTextScenob, kNotLoggedIn);
}

void ProfilePopupController::showLevelAndScoreCallBack(bool ok, const std::string& text) {
    const auto result = ok ? ReplyFields::Result(text) : std::nullopt;
    // The labels keep what they show when the request fails or its result is no object.
    if (!result || !result->is_object()) {
        return;
    }
    // An absent total shows as 0; one that is not a whole number makes the reply unreadable.
    struct Total {
        const char* name;
        engine::Ref<engine::GameObject> label;
        const char* unit;
        std::optional<int> value;
    };
    std::array<Total, 4> totals{{{"maxLevel", levelAmountTextScenob, "", 0},
                                 {"sumScore", scoreTextScenob, "分", 0},
                                 {"sumCount", playTimesTextScenob, "", 0},
                                 {"sumRightNote", noteAmountTextScenob, "个", 0}}};
    // All four members are read before a label is changed, so one bad total leaves the whole set
    // untouched. A result with maxLevel 3 and sumScore 120 alone shows "3", "120分", "0" and "0个".
    for (Total& total : totals) {
        const auto member = result->find(total.name);
        if (member != result->end() && !member->is_null()) {
            total.value = ReplyFields::Integer(*member);
            if (!total.value) {
                return;
            }
        }
    }
    for (const Total& total : totals) {
        // Each value holds a number here: it starts as 0, and the loop above returns when a
        // reading comes back empty.
        PopupLayout::SetText(total.label, std::to_string(*total.value) + total.unit);
    }
}

void ProfilePopupController::GetSingePlayDatesTop10(bool ok, const std::string& text) {
    const auto result = ok ? ReplyFields::Result(text) : std::nullopt;
    // A null result passes as a list without entries, since empty() is true for a JSON null. So
    // null and [] both give kNoData, while a failed request or another kind of result gives
    // kLoginFirst.
    if (!result || !(result->is_null() || result->is_array())) {
        showTableMessage(kLoginFirst);
        return;
    }
    if (result->empty()) {
        showTableMessage(kNoData);
        return;
    }
    // The table and the message box are switched as a pair, here and in showTableMessage, so that
    // one replaces the other.
    setPartActive(kDataTable, true);
    setPartActive(kHandleTextBox, false);
    engine::GameObject* content = gameObject().find(kTableContent);
    if (!content) {
        return;
    }
    const std::vector<ProfileTop10Bean> rows = ProfileTop10Bean::GetProfileTop10PO(*result);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* row = ListContent::Append(content->transform(), RowData);
        if (!row) {
            return;
        }
        row->setName("row" + std::to_string(i + 1));
        const ProfileTop10Bean& bean = rows[i];
        // The order here decides the columns: the play time goes to Cell0 and the score to Cell5.
        // The pointers refer to strings of the bean, which lives in rows until the method returns.
        const std::array<const std::string*, 6> cells{&bean.PlayTime(),  &bean.Level(),
                                                      &bean.RightNote(), &bean.Combo(),
                                                      &bean.RightRate(), &bean.Score()};
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (engine::GameObject* cell = row->find("Cell" + std::to_string(c))) {
                PopupLayout::SetText(cell->handle(), *cells[c]);
            }
        }
    }
    // Reached after the last row is added; a row that cannot be made returns earlier, without
    // stacking.
    ListContent::StackDown(content->transform());
}

void ProfilePopupController::setPartActive(const char* path, bool active) {
    if (engine::GameObject* part = gameObject().find(path)) {
        part->setActive(active);
    }
}

void ProfilePopupController::showTableMessage(const std::string& text) {
    setPartActive(kDataTable, false);
    setPartActive(kHandleTextBox, true);
    if (engine::GameObject* label = gameObject().find(kHandleText)) {
        PopupLayout::SetText(label->handle(), text);
    }
}

void ProfilePopupController::EditNameClick() {
    auto button = editButton.lock();
    auto* opener = button ? button->getComponent<PopupOpener>() : nullptr;
    engine::GameObject* input = opener ? engine().prototype(opener->popupMatrice) : nullptr;
    auto* content = input ? input->getComponent<InputPopup>() : nullptr;
    // A content that was found implies that the opener was found too, which is why the opener is
    // used below without a check.
    if (!content) {
        return;
    }
    content->yesShow = true;
    content->noShow = true;
    content->titleText = kEditTitle;
    // The input starts with the name now on the label, so the member edits it rather than typing
    // it anew.
    content->inputValue = PopupLayout::TextOf(nickNameTextScenob);
    opener->callBack = ReplyTo(*this, &ProfilePopupController::EditNameClickCallBack);
    opener->OpenPopup();
}

void ProfilePopupController::EditNameClickCallBack(bool, const std::string& nickName) {
    // Only the text of the answer counts: an empty one changes nothing, and a second name is
    // dropped while the first is still on its way.
    if (nickName.empty() || renameRequest_.pending()) {
        return;
    }
    renameRequest_.begin();
    UserHttp::Instance().updateNickname(
        nickName, [self = handle<ProfilePopupController>(), nickName](bool ok, const std::string&) {
            auto profile = self.lock();
            if (!profile) {
                return;
            }
            // The mark ends before the result is looked at, so a failed rename can be tried again.
            profile->renameRequest_.end();
            if (!ok) {
                return;
            }
            // The name changes only after the server has accepted it, on this popup, on the home
            // view if there is one, and in the cached user from which start fills the label.
            PopupLayout::SetText(profile->nickNameTextScenob, nickName);
            if (HomeView* view = HomeView::Instance()) {
                PopupLayout::SetText(view->nameText, nickName);
            }
            CacheDataUser::Instance().setNickName(nickName);
        });
}

void ProfilePopupController::checkUpdate() {
    StatlyManager::Event("profile_popup", "点击检查更新");
    InitApplication& app = InitApplication::Instance();
    app.checkedUpdateBool = true;
    // The callback holds a handle instead of this, because the popup can be closed while the check
    // runs; the message is then left out.
    app.checkUpdateVersion(false, [self = handle<ProfilePopupController>()] {
        if (auto profile = self.lock()) {
            profile->isNewPopup();
        }
    });
}

// The member pointer picks the template: popupMatrice for the plain message, confirmMatrice for
// the warning. A result that is not null proves that the opener exists, and both callers rely on
// this when they fetch it again unchecked.
MountConfirmPopup* ProfilePopupController::messageTemplate(
    const std::string PopupOpener::*matrice) {
    auto* opener = gameObject().getComponent<PopupOpener>();
    engine::GameObject* message = opener ? engine().prototype(opener->*matrice) : nullptr;
    return message ? message->getComponent<MountConfirmPopup>() : nullptr;
}

void ProfilePopupController::isNewPopup() {
    MountConfirmPopup* content = messageTemplate(&PopupOpener::popupMatrice);
    if (!content) {
        return;
    }
    // The flags are set at each opening because the template keeps earlier values; the title is
    // not set, so the template's own is shown.
    content->yesShow = true;
    content->noShow = false;
    content->contentText = kUpToDate;
    gameObject().getComponent<PopupOpener>()->OpenPopup();
}

// Yes to this question deletes the account; a plain logout goes through exitLogin. The callback is
// set before the popup opens so that its answer reaches popupCallBack.
void ProfilePopupController::LogoutClick() {
    MountConfirmPopup* content = messageTemplate(&PopupOpener::confirmMatrice);
    if (!content) {
        return;
    }
    content->yesShow = true;
    content->noShow = true;
    content->titleText = kWarning;
    content->contentText = kDeleteQuestion;
    auto* opener = gameObject().getComponent<PopupOpener>();
    opener->callBack = ReplyTo(*this, &ProfilePopupController::popupCallBack);
    opener->OpenComfirmPopup();
}

void ProfilePopupController::popupCallBack(bool ok, const std::string&) {
    // The answer No ends here, and so does a second Yes while a deletion is awaited.
    if (!ok || deleteRequest_.pending()) {
        return;
    }
    deleteRequest_.begin();
    UserHttp::Instance().DeleteCurrentUser(ReplyTo(*this, &ProfilePopupController::logoutCallBack));
}

void ProfilePopupController::logoutCallBack(bool ok, const std::string&) {
    // Ended on success and failure alike, so a failed deletion does not block the next attempt.
    deleteRequest_.end();
    if (!ok) {
        // The account may still be there: an ordinary logout, which keeps the member
        // logged in when it fails too.
        exitLogin();
        return;
    }
    // The account is gone at the server, and its token with it, so a logout could only be
    // refused: the device forgets the member at once.
    MemberDataEraser::EraseCurrentMember();
    leave();
}

void ProfilePopupController::exitLogin() {
    if (logoutRequest_.pending()) {
        return;
    }
    logoutRequest_.begin();
    UserHttp::Instance().logout(ReplyTo(*this, &ProfilePopupController::exitLoginCallBack));
}

void ProfilePopupController::exitLoginCallBack(bool ok, const std::string&) {
    logoutRequest_.end();
    if (!ok) {
        return;
    }
    // The cached user is removed only after the server has confirmed the logout, and before leave
    // starts the scene again, so that the new scene does not begin with the old member.
    CacheDataUser::Instance().removeUser();
    leave();
}

void ProfilePopupController::leave() {
    // The flag is set before the scene is loaded, so it already holds when the new scene starts.
    InitApplication::Instance().loginWxBool = true;
    engine().loadScene(engine().activeSceneIndex());
}

void ProfilePopupController::ChangeBox1() {
    showReportType(1);
}

void ProfilePopupController::ChangeBox2() {
    showReportType(2);
}

void ProfilePopupController::showReportType(int type) {
    // The type, 1 or 2 from the two handlers above, goes to the user parameters and to
    // optionBoxIndex, so both agree after a switch.
    CacheUserParameter::Instance().setProfileShowReportType(type);
    optionBoxIndex = type;
    Debug::Log("切换个人统计报表");
}

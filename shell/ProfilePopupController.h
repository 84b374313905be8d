#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "shell/PendingRequest.h"

class MountConfirmPopup;
class PopupOpener;

// The profile popup: the version, the avatar and nickname, the Single totals and the last ten
// Single results of the member, with the nickname change, the version check, logging out
// and deleting the account. Its messages open through the PopupOpener on its own object.
class ProfilePopupController : public engine::Component {
  public:
    static constexpr const char* kNotLoggedIn = "还没登陆哦！";
    static constexpr const char* kLoginFirst = "登录后才能\n统计练习数据";
    static constexpr const char* kNoData = "当前没有练习数据";
    static constexpr const char* kEditTitle = "修改昵称";
    static constexpr const char* kUpToDate = "已经是最新版本了。";
    static constexpr const char* kWarning = "警告";
    static constexpr const char* kDeleteQuestion =
        "注销帐号将导致所有训练习数据\n被删除,且无法再恢复,是否确认?";
    // Under the popup's root, "Canvas/ProfilePopup(Clone)".
    static constexpr const char* kHandleTextBox = "HandleTextBox";
    static constexpr const char* kHandleText = "HandleTextBox/HandleText";
    static constexpr const char* kDataTable = "Data Table";
    static constexpr const char* kTableContent = "Data Table/Scroll View/Viewport/Content";

    engine::Ref<engine::GameObject> nickNameTextScenob;
    engine::Ref<engine::GameObject> levelAmountTextScenob;
    // Its parent is the totals box.
    engine::Ref<engine::GameObject> scoreTextScenob;
    engine::Ref<engine::GameObject> playTimesTextScenob;
    engine::Ref<engine::GameObject> noteAmountTextScenob;
    engine::Ref<engine::GameObject> headScenob;
    engine::Ref<engine::GameObject> exitButtonScenob;
    engine::Ref<engine::GameObject> checkUpdateButtonScenob;
    engine::Ref<engine::GameObject> versionScenob;
    // Carries a PopupOpener whose popup holds an InputPopup.
    engine::Ref<engine::GameObject> editButton;
    // The template of one table row, with the children "Cell0" to "Cell5".
    std::string RowData;
    int optionBoxIndex = 1;

    void EditNameClick();
    void checkUpdate();
    void LogoutClick();
    void exitLogin();
    void ChangeBox1();
    void ChangeBox2();
    void AvatarIconClick() {}

    void showLevelAndScoreCallBack(bool ok, const std::string& text);
    void GetSingePlayDatesTop10(bool ok, const std::string& text);
    void EditNameClickCallBack(bool ok, const std::string& nickName);
    void popupCallBack(bool ok, const std::string& message);
    void logoutCallBack(bool ok, const std::string& message);
    void exitLoginCallBack(bool ok, const std::string& message);
    void isNewPopup();

  protected:
    void start() override;

  private:
    // The message content of one of the templates of this popup's opener.
    MountConfirmPopup* messageTemplate(const std::string PopupOpener::*matrice);
    void setPartActive(const char* path, bool active);
    void showLoggedOut();
    void showTableMessage(const std::string& text);
    void showReportType(int type);
    // Ends the member's session on the device and starts the home scene again.
    void leave();

    PendingRequest renameRequest_;
    PendingRequest logoutRequest_;
    PendingRequest deleteRequest_;
};

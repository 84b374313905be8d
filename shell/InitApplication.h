#pragma once

#include <functional>
#include <string>

#include "foundation/Util/BaseSingletonManager.h"
#include "shell/PendingRequest.h"

class PopupOpener;

// What the app does once per run around the home scene: the version check and the login
// with the account sync that follows it.
class InitApplication : public BaseSingletonManager<InitApplication> {
  public:
    // True until the first successful server login of the run.
    bool loginWxBool = true;
    // True until one version check of the run got a successful reply.
    bool checkedUpdateBool = true;
    // Whether the current check honours a version the user chose to skip.
    bool isSaveVersion = true;
    std::function<void()> parentInitLoginWxCallBack;
    std::function<void()> parentCheckVersionCallBack;

    // Asks the backend for a newer version and opens the update popup of the scene's
    // "Canvas" opener for it; with none, calls parentCheckVersionCallBack (when given).
    void checkUpdateVersion(bool isSaveVersion, std::function<void()> parentCheckVersionCallBack);
    // Offers the questionnaire (the "Canvas" opener's confirm popup) unless it was answered.
    void openInformationCollect();
    // Logs in at the backend with a sign-in id ("1" WeChat open id, "2" Apple user id);
    // initLoginWxCallBack runs after a successful login.
    void initLoginOAuth(const std::string& oauthId, const std::string& loginType,
                        std::function<void()> initLoginWxCallBack);
    // The account sync after a login: the unsent results go up, the levels come down.
    void uploadData();
    void downLoadData();

    // The readers of the version and cache-data replies, which take any reply text.
    void checkVersionCallBack(bool ok, const std::string& text);
    static void getCacheDataCallBack(bool ok, const std::string& text);

  private:
    friend class BaseSingletonManager<InitApplication>;
    InitApplication() = default;

    void loginOAuthCallBack(bool ok, const std::string& text);
    static PopupOpener* CanvasOpener();

    PendingRequest versionRequest_;
    PendingRequest loginRequest_;
};

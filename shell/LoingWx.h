#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/device/ShareSdk.h"
#include "platform/engine/Component.h"

// The home scene's login widget: renews a stored login when the scene starts, signs a new
// user in through the sign-in SDK and registers them at the backend, and shows the user.
// Messages open through the PopupOpener on the same object.
class LoingWx : public engine::Component {
  public:
    static constexpr const char* kInfoTitle = "信息提示";
    static constexpr const char* kAgreeFirst = "同意用户协议和隐私政策\n才可以授权哦。";
    static constexpr const char* kAppleFailed = "登陆失败,IOS13+才支持\n请使用微信登陆";
    static constexpr const char* kWxButton = "Canvas/Login Button/Wx Login Button";

    void wxUserInfoClick();
    void appleUserInfoClick();
    void GetUserInfoResultHandler(int reqID, device::ShareSdk::State state, int platform,
                                  const nlohmann::json& result);
    void GetUserInfoAppleResultHandler(int reqID, device::ShareSdk::State state, int platform,
                                       const nlohmann::json& result);
    void registerWxCallBack(bool ok, const std::string& message);
    void registerAppleCallBack(bool ok, const std::string& message);
    void setUserInfoToUI();
    void noSelectUserAgreementPopup(const std::string& titleText, const std::string& contentText);

  protected:
    void start() override;

  private:
    using Handler = void (LoingWx::*)(int, device::ShareSdk::State, int, const nlohmann::json&);
    static bool Agreed();
    void setUserInfoHandler(Handler handler);
    // The continuation of a login, which may outlive this widget.
    std::function<void()> showUser();
    void registered(bool ok, const std::string& message, const char* idName, const char* loginType);
    // A sign-in runs from the button press to the registration's reply.
    bool signingIn_ = false;
};

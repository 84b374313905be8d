#include "shell/LoingWx.h"

#include <memory>

#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/UserHttp.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "shell/AvatarImage.h"
#include "shell/HomeView.h"
#include "shell/InitApplication.h"
#include "shell/PopupLayout.h"
#include "shell/ReplyFields.h"
#include "shell/SdkResultLog.h"

namespace {

using State = device::ShareSdk::State;

device::ShareSdk* Sdk() {
    return platform::Services::current().shareSdk;
}

}  // namespace

void LoingWx::start() {
    if (device::ShareSdk* sdk = Sdk()) {
        sdk->submitPrivacyGrant(true);
    }
    CacheDataUser& user = CacheDataUser::Instance();
    const std::string openId = user.getOpenId();
    const std::string appleUserId = user.getAppleUserId();
    const std::string loginType = user.getLoginType();
    if (user.isLogin()) {
        setUserInfoToUI();
    }
    if (loginType == "1" && !openId.empty()) {
        InitApplication::Instance().initLoginOAuth(openId, "1", showUser());
    }
    if (loginType == "2" && !appleUserId.empty()) {
        InitApplication::Instance().initLoginOAuth(appleUserId, "2", showUser());
    }
}

std::function<void()> LoingWx::showUser() {
    return [self = handle<LoingWx>()] {
        if (auto widget = self.lock()) {
            widget->setUserInfoToUI();
        }
    };
}

bool LoingWx::Agreed() {
    HomeView* view = HomeView::Instance();
    auto toggle = view ? view->agreeToggle.lock() : nullptr;
    return toggle && toggle->isOn();
}

void LoingWx::setUserInfoHandler(Handler handler) {
    if (device::ShareSdk* sdk = Sdk()) {
        sdk->setUserInfoHandler([self = handle<LoingWx>(), handler](int id, State state,
                                                                    int platform,
                                                                    const nlohmann::json& result) {
            if (auto widget = self.lock()) {
                ((*widget).*handler)(id, state, platform, result);
            }
        });
    }
}

void LoingWx::wxUserInfoClick() {
    if (!Agreed()) {
        noSelectUserAgreementPopup(kInfoTitle, kAgreeFirst);
        return;
    }
    device::ShareSdk* sdk = Sdk();
    if (signingIn_ || !sdk) {
        return;
    }
    signingIn_ = true;
    setUserInfoHandler(&LoingWx::GetUserInfoResultHandler);
    sdk->getUserInfo(device::ShareSdk::kWeChat);
}

void LoingWx::GetUserInfoResultHandler(int, State state, int, const nlohmann::json& result) {
    if (state == State::Begin) {
        return;
    }
    if (state != State::Success) {
        signingIn_ = false;
        SdkResultLog::Unfinished(state, result);  // the log only
        return;
    }
    UserInfoBean user;
    user.WechatOnlyCode(ReplyFields::Text(result, "unionid"));
    user.Province(ReplyFields::Text(result, "province"));
    user.City(ReplyFields::Text(result, "city"));
    user.OpenId(ReplyFields::Text(result, "openid"));
    user.Sex(ReplyFields::Text(result, "sex"));
    user.NickName(ReplyFields::Text(result, "nickname"));
    user.HeadImgUrl(ReplyFields::Text(result, "headimgurl"));
    UserHttp::Instance().memberRegister(
        user, [self = handle<LoingWx>()](bool ok, const std::string& message) {
            if (auto widget = self.lock()) {
                widget->registerWxCallBack(ok, message);
            }
        });
}

void LoingWx::appleUserInfoClick() {
    if (!Agreed()) {
        noSelectUserAgreementPopup(kInfoTitle, kAgreeFirst);
        return;
    }
    // No Apple sign-in exists here to ask; a result would come through this handler.
    setUserInfoHandler(&LoingWx::GetUserInfoAppleResultHandler);
}

void LoingWx::GetUserInfoAppleResultHandler(int, State state, int, const nlohmann::json& result) {
    if (state == State::Begin) {
        return;
    }
    if (state == State::Cancel) {
        SdkResultLog::Unfinished(state, result);  // the log only
        return;
    }
    if (state == State::Fail) {
        noSelectUserAgreementPopup(kInfoTitle, kAppleFailed);
        return;
    }
    if (signingIn_) {
        return;
    }
    std::string nickName;
    if (const auto name = result.find("fullName"); name != result.end() && name->is_object()) {
        nickName = ReplyFields::Text(*name, "firstName") + ReplyFields::Text(*name, "lastName");
    }
    signingIn_ = true;
    UserHttp::Instance().memberRegisterApple(
        ReplyFields::Text(result, "user"), ReplyFields::Text(result, "token"),
        ReplyFields::Text(result, "authCode"), nickName,
        [self = handle<LoingWx>()](bool ok, const std::string& message) {
            if (auto widget = self.lock()) {
                widget->registerAppleCallBack(ok, message);
            }
        });
}

void LoingWx::registerWxCallBack(bool ok, const std::string& message) {
    registered(ok, message, "openId", "1");
}

void LoingWx::registerAppleCallBack(bool ok, const std::string& message) {
    registered(ok, message, "appleUserId", "2");
}

void LoingWx::registered(bool ok, const std::string& message, const char* idName,
                         const char* loginType) {
    signingIn_ = false;
    const auto result = ok ? ReplyFields::Result(message) : std::nullopt;
    const std::string oauthId = result ? ReplyFields::Text(*result, idName) : "";
    if (oauthId.empty()) {
        Debug::Log("注册失败", message);
        return;
    }
    CacheDataUser::Instance().setLoginType(loginType);
    InitApplication::Instance().initLoginOAuth(oauthId, loginType, showUser());
}

void LoingWx::setUserInfoToUI() {
    HomeView* view = HomeView::Instance();
    if (!view) {
        return;
    }
    if (auto line = view->userAgreementText.lock()) {
        line->setActive(false);
    }
    if (engine::GameObject* wx = engine().find(kWxButton)) {
        wx->setActive(false);
    }
    CacheDataUser& user = CacheDataUser::Instance();
    PopupLayout::SetText(view->nameText, user.getNickName());
    AvatarImage::Load(*this, view->avatar, user.getHeadImgUrl());
}

void LoingWx::noSelectUserAgreementPopup(const std::string& titleText,
                                         const std::string& contentText) {
    if (auto* opener = gameObject().getComponent<PopupOpener>()) {
        PopupLayout::OpenNotice(*opener, titleText, contentText);
    }
}

#pragma once

#include "foundation/Bean/InformationCollect.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/Http/BaseZqHttp.h"

#include <string>

// Registration, login and the member's own data.
class UserHttp : public BaseZqHttp<UserHttp> {
  public:
    UserHttp();

    // What a login tells the server about the app and the device: the app's version ("" sends
    // none), and the operating system and device model (by default read off this machine).
    void SetClientInfo(std::string appVersion, std::string operatingSystem,
                       std::string deviceModel);

    void memberRegister(const UserInfoBean& user, actionResult callback);
    void memberRegisterApple(const std::string& appleUserId, const std::string& identityToken,
                             const std::string& authorizationCode, const std::string& nickName,
                             actionResult callback);
    // loginType: "1" WeChat (oauthId the open id), "2" Apple (the Apple user id).
    void loginOAuth(const std::string& oauthId, const std::string& loginType,
                    actionResult callback);
    void logout(actionResult callback);
    void getCacheData(actionResult callback);
    void getRankingMySelf(actionResult callback);
    // Sent once on the device's first run; nobody hears the reply.
    void addFirstOpenAppLog(const std::string& deviceUniqueIdentifier);
    void GetLastTenSingleData(actionResult callback);
    void DeleteCurrentUser(actionResult callback);
    void updateNickname(const std::string& nickName, actionResult callback);
    void addMessage(const InformationCollect& answer, actionResult callback);

  private:
    std::string appVersion_;
    std::string operatingSystem_;
    std::string deviceModel_;
};

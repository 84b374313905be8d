#pragma once

#include "foundation/Bean/UserInfoBean.h"
#include "foundation/Util/BaseSingletonManager.h"

#include <string>

// The login state. Everything but the access token lives in the preferences; the token lives
// in the protected storage only, so it never reaches the preferences file or a log.
class CacheDataUser : public BaseSingletonManager<CacheDataUser> {
  public:
    void setUser(const UserInfoBean& user);
    // Forgets the member and the token; the machine code stays with the device.
    void removeUser();

    std::string getId() const;
    std::string getNickName() const;
    std::string getOpenId() const;
    std::string getHeadImgUrl() const;
    std::string getAppleUserId() const;
    std::string getLoginType() const;
    std::string getMachineCode() const;
    std::string getXAccessToken() const;

    void setLoginType(const std::string& loginType);
    void setMachineCode(const std::string& machineCode);
    void setNickName(const std::string& nickName);
    // "" clears the token.
    void setXAccessToken(const std::string& token);

    bool isLogin() const;

    static constexpr const char* KEY_MEMBER_ID = "memberId";
    static constexpr const char* KEY_NICK_NAME = "nickName";
    static constexpr const char* KEY_OPEN_ID = "openId";
    static constexpr const char* KEY_HEAD_IMG_URL = "headImgUrl";
    static constexpr const char* KEY_APPLE_USER_ID = "appleUserId";
    static constexpr const char* KEY_LOGIN_TYPE = "loginType";
    static constexpr const char* KEY_MACHINE_CODE = "machineCode";
    static constexpr const char* KEY_X_ACCESS_TOKEN = "xAccessToken";

  private:
    static std::string read(const char* key);
    static void write(const char* key, const std::string& value);
};

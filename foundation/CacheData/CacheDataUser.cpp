/*
 * Reads and writes the login state through two stores, the preferences for the profile values and
 * the secret store for the access token. Single values go through the read and write helpers,
 * while setUser and removeUser change several keys before one save. Whether someone is logged in
 * is derived from the stored member id alone; the token plays no part. Without the store
 * concerned, writes do nothing and reads give an empty string.
 */
#include "foundation/CacheData/CacheDataUser.h"

#include "platform/services/Services.h"
#include "platform/store/Preferences.h"
#include "platform/store/SecretStore.h"

// Replaces the five profile values together. The login type and the token are left as they are and
// need their own setters.
void CacheDataUser::setUser(const UserInfoBean& user) {
    store::Preferences* preferences = platform::Services::current().preferences;
    if (preferences == nullptr) {
        return;
    }
    // A field the bean lacks is written as "", so no value of a former user stays behind. A user
    // without an id therefore leaves isLogin false.
    preferences->setString(KEY_MEMBER_ID, user.Id().value_or(""));
    preferences->setString(KEY_NICK_NAME, user.NickName().value_or(""));
    preferences->setString(KEY_OPEN_ID, user.OpenId().value_or(""));
    preferences->setString(KEY_HEAD_IMG_URL, user.HeadImgUrl().value_or(""));
    preferences->setString(KEY_APPLE_USER_ID, user.AppleUserId().value_or(""));
    preferences->save();
}

void CacheDataUser::removeUser() {
    if (store::Preferences* preferences = platform::Services::current().preferences) {
        // The login type goes too, although setUser does not write it, so it has to be set again
        // at the next login.
        for (const char* key : {KEY_MEMBER_ID, KEY_NICK_NAME, KEY_OPEN_ID, KEY_HEAD_IMG_URL,
                                KEY_APPLE_USER_ID, KEY_LOGIN_TYPE}) {
            preferences->deleteKey(key);
        }
        preferences->save();
    }
    // Stands outside the preferences check, so the token is removed even when there are no
    // preferences.
    if (store::SecretStore* secrets = platform::Services::current().secrets) {
        secrets->remove(KEY_X_ACCESS_TOKEN);
    }
}

std::string CacheDataUser::getId() const {
    return read(KEY_MEMBER_ID);
}
std::string CacheDataUser::getNickName() const {
    return read(KEY_NICK_NAME);
}
std::string CacheDataUser::getOpenId() const {
    return read(KEY_OPEN_ID);
}
std::string CacheDataUser::getHeadImgUrl() const {
    return read(KEY_HEAD_IMG_URL);
}
std::string CacheDataUser::getAppleUserId() const {
    return read(KEY_APPLE_USER_ID);
}
std::string CacheDataUser::getLoginType() const {
    return read(KEY_LOGIN_TYPE);
}
std::string CacheDataUser::getMachineCode() const {
    return read(KEY_MACHINE_CODE);
}

std::string CacheDataUser::getXAccessToken() const {
    const store::SecretStore* secrets = platform::Services::current().secrets;
    return secrets != nullptr ? secrets->get(KEY_X_ACCESS_TOKEN) : "";
}

void CacheDataUser::setLoginType(const std::string& loginType) {
    write(KEY_LOGIN_TYPE, loginType);
}
void CacheDataUser::setMachineCode(const std::string& machineCode) {
    write(KEY_MACHINE_CODE, machineCode);
}
void CacheDataUser::setNickName(const std::string& nickName) {
    write(KEY_NICK_NAME, nickName);
}

void CacheDataUser::setXAccessToken(const std::string& token) {
    store::SecretStore* secrets = platform::Services::current().secrets;
    if (secrets == nullptr) {
        return;
    }
    if (token.empty()) {
        secrets->remove(KEY_X_ACCESS_TOKEN);
    } else {
        secrets->set(KEY_X_ACCESS_TOKEN, token);
    }
}

bool CacheDataUser::isLogin() const {
    return !getId().empty();
}

std::string CacheDataUser::read(const char* key) {
    const store::Preferences* preferences = platform::Services::current().preferences;
    return preferences != nullptr ? preferences->getString(key, "") : "";
}

// Saves after each value, which is why the methods that change a group of keys do not use it.
void CacheDataUser::write(const char* key, const std::string& value) {
    if (store::Preferences* preferences = platform::Services::current().preferences) {
        preferences->setString(key, value);
        preferences->save();
    }
}

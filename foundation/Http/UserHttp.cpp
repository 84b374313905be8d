/*
 * Sends the account requests: registration, login, logout and the member's data. The constructor
 * reads the system name and device model from the machine, `SetClientInfo` may replace them, and
 * `loginOAuth` is the one request that uses them. Client info must therefore be set before the
 * login it should appear in. Missing required fields refuse the form, while optional ones are left
 * out.
 */
#include "foundation/Http/UserHttp.h"

#include "foundation/CacheData/CacheDataUser.h"

#include <sys/utsname.h>

#include <fstream>

namespace {

std::string machineOperatingSystem() {
    utsname names{};
    // A nonzero result means `names` was not filled in, so a fixed name is returned instead.
    if (uname(&names) != 0) {
        return "Linux";
    }
    // Joins name and release, such as "Linux 6.1.0".
    return std::string(names.sysname) + " " + names.release;
}

std::string machineModel() {
    // If the file is absent or unreadable, `getline` leaves `model` empty and the function ends at
    // "PC".
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    std::getline(in, model);
    // Trailing spaces and carriage returns are trimmed before the emptiness test, so a name of
    // blanks also gives "PC".
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r')) {
        model.pop_back();
    }
    return model.empty() ? "PC" : model;
}

}  // namespace

UserHttp::UserHttp() : operatingSystem_(machineOperatingSystem()), deviceModel_(machineModel()) {}

// Replaces all three values at once; passing "" for the system or model drops the value read from
// the machine.
void UserHttp::SetClientInfo(std::string appVersion, std::string operatingSystem,
                             std::string deviceModel) {
    appVersion_ = std::move(appVersion);
    operatingSystem_ = std::move(operatingSystem);
    deviceModel_ = std::move(deviceModel);
}

void UserHttp::memberRegister(const UserInfoBean& user, actionResult callback) {
    RequestForm form;
    // Both identifiers are required; the profile fields are skipped when null or "", so a sparse
    // profile can still register.
    form.add("wechatOnlyCode", user.WechatOnlyCode())
        .add("openId", user.OpenId())
        .addIfNonEmpty("province", user.Province())
        .addIfNonEmpty("city", user.City())
        .addIfNonEmpty("sex", user.Sex())
        .addIfNonEmpty("nickName", user.NickName())
        .addIfNonEmpty("headImgUrl", user.HeadImgUrl());
    post("/mvapi/member/registerWx", form, std::move(callback));
}

void UserHttp::memberRegisterApple(const std::string& appleUserId, const std::string& identityToken,
                                   const std::string& authorizationCode,
                                   const std::string& nickName, actionResult callback) {
    RequestForm form;
    // The three Apple credentials are required, but the nickname may be empty.
    form.add("appleUserId", appleUserId)
        .add("identityToken", identityToken)
        .add("authorizationCode", authorizationCode)
        .addIfNonEmpty("nickName", nickName);
    post("/mvapi/member/registerApple", form, std::move(callback));
}

void UserHttp::loginOAuth(const std::string& oauthId, const std::string& loginType,
                          actionResult callback) {
    RequestForm form;
    form.add("oauthId", oauthId)
        .add("loginType", loginType)
        .addIfNonEmpty("appVersion", appVersion_)
        .addIfNonEmpty("machineCode", CacheDataUser::Instance().getMachineCode())
        .add("androidOrIos", operatingSystem_ + "*-*" + deviceModel_);
    post("/mvapi/member/loginOAuth", form, std::move(callback));
}

// Only tells the server; the locally stored access token is not touched here.
void UserHttp::logout(actionResult callback) {
    post("/mvapi/member/logout", {}, std::move(callback));
}

void UserHttp::getCacheData(actionResult callback) {
    post("/mvapi/member/v111/getCacheData", {}, std::move(callback));
}

void UserHttp::getRankingMySelf(actionResult callback) {
    post("/mvapi/member/rankingMySelf", {}, std::move(callback));
}

void UserHttp::addFirstOpenAppLog(const std::string& deviceUniqueIdentifier) {
    RequestForm form;
    form.add("deviceUniqueIdentifier", deviceUniqueIdentifier);
    // The empty callback means that neither a reply nor a refusal over an empty identifier reaches
    // the caller.
    post("/mvapi/member/addFirstOpenAppLog", form, {});
}

void UserHttp::GetLastTenSingleData(actionResult callback) {
    post("/mvapi/member/lastTenSingleData", {}, std::move(callback));
}

void UserHttp::DeleteCurrentUser(actionResult callback) {
    post("/mvapi/member/deleteCurrentUser", {}, std::move(callback));
}

void UserHttp::updateNickname(const std::string& nickName, actionResult callback) {
    RequestForm form;
    // Required here, unlike at registration: an empty nickname refuses the form, so a name cannot
    // be cleared this way.
    form.add("nickName", nickName);
    post("/mvapi/member/updateNickName", form, std::move(callback));
}

void UserHttp::addMessage(const InformationCollect& answer, actionResult callback) {
    RequestForm form;
    // Both ids are required; if both are missing, the refusal names `questionId`, the first one
    // added.
    form.add("questionId", answer.QuestionId()).add("chooseId", answer.ChooseId());
    post("/mvapi/informationCollect/addMessage", form, std::move(callback));
}

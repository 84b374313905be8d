/*
 * Runs the requests that belong to the whole application: the release check, the login and the
 * exchange of practice data. Replies come back through Instance(), so they do not depend on the
 * scene that asked. A login stores the token and the user, calls the caller back, then submits the
 * local records and fetches the stored levels and the member's own ranking places. A pending flag
 * per request keeps a second check or login from overlapping the first, and popups open through
 * the opener on the scene's Canvas.
 */
#include "shell/InitApplication.h"

#include <optional>
#include <utility>
#include <vector>

#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/HomeHttp.h"
#include "foundation/Http/UserHttp.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "score/ModeAndKey.h"
#include "shell/MountAPKInstall.h"
#include "shell/RankingParams.h"
#include "shell/ReplyFields.h"

namespace {

std::string AppVersion() {
    const device::Application* app = platform::Services::current().application;
    return app ? app->version() : "";
}

// The newest release as the version reply gives it; nothing when a number in it is malformed.
struct Release {
    std::string version, apkUrl, content;
    float apkSize = 0;
    int enforced = 0;

    static std::optional<Release> Read(const nlohmann::json& element) {
        const auto size = ReplyFields::Decimal(element, "apkSize");
        const auto enforced = ReplyFields::Integer(element, "enforced");
        if (!element.is_object() || !size || !enforced) {
            return std::nullopt;
        }
        return Release{ReplyFields::Text(element, "version"), ReplyFields::Text(element, "apkUrl"),
                       ReplyFields::Text(element, "content"), *size, *enforced};
    }
};

// One highest level to store: the mode name ("single1", "stave01|C|0|0") and the level.
using StoredLevel = std::pair<std::string, int>;

// The levels of one list of the cache-data reply; false when an element is unreadable, so the
// whole reply counts as false. A missing or empty list gives nothing.
bool ReadLevels(const nlohmann::json& result, const char* list, const char* keyName,
                const std::string& mode, std::vector<StoredLevel>& out) {
    // A missing member gives end() in nlohmann's find, so a reply that leaves the list out is
    // accepted.
    const auto found = result.find(list);
    if (found == result.end() || found->is_null()) {
        return true;
    }
    if (!found->is_array()) {
        return false;
    }
    for (const nlohmann::json& element : *found) {
        const auto level = ReplyFields::Integer(element, "maxLevel");
        const std::string key = ReplyFields::Text(element, keyName);
        // Level 0 is accepted; an unreadable or negative one rejects the reply.
        if (!level || *level < 0) {
            return false;
        }
        // The key names a settings entry: an instrument number, or a mode-and-key text.
        const bool keyOk = mode == CacheUserParameter::MODEL_SINGLE
                               ? ReplyFields::Integer(nlohmann::json(key)).value_or(0) > 0
                               : ModeAndKey::Parse(key).has_value();
        // Under the single mode, key "3" reads as 3 and passes, while "0" or an unreadable key
        // counts as 0 and fails.
        if (!keyOk) {
            return false;
        }
        // Key "1" under the single mode with level 5 becomes ("single1", 5). Entries added before
        // a later failure stay in out, so the caller must drop them on false.
        out.emplace_back(mode + key, *level);
    }
    return true;
}

}  // namespace

// Null when there is no engine, no Canvas or no opener on it, so callers test the result.
PopupOpener* InitApplication::CanvasOpener() {
    engine::Engine* engine = engine::Engine::current();
    engine::GameObject* canvas = engine ? engine->find("Canvas") : nullptr;
    return canvas ? canvas->getComponent<PopupOpener>() : nullptr;
}

void InitApplication::checkUpdateVersion(bool saveVersion, std::function<void()> callback) {
    // A call made after a finished check or during a running one returns without keeping or
    // running its callback.
    if (!checkedUpdateBool || versionRequest_.pending()) {
        return;
    }
    isSaveVersion = saveVersion;
    parentCheckVersionCallBack = std::move(callback);
    versionRequest_.begin();
    HomeHttp::Instance().checkVersion(AppVersion(), [](bool ok, const std::string& text) {
        Instance().checkVersionCallBack(ok, text);
    });
}

void InitApplication::checkVersionCallBack(bool ok, const std::string& text) {
    versionRequest_.end();
    const auto result = ok ? ReplyFields::Result(text) : std::nullopt;
    // checkedUpdateBool is left alone here, so the next check can repeat a failed request.
    if (!result) {
        return;
    }
    // Anything but a filled array counts as no newer release, and this is the one outcome that
    // runs the caller's callback.
    if (!result->is_array() || result->empty()) {
        checkedUpdateBool = false;
        if (parentCheckVersionCallBack) {
            parentCheckVersionCallBack();
        }
        return;
    }
    const auto release = Release::Read((*result)[0]);
    if (!release) {
        return;
    }
    checkedUpdateBool = false;
    const std::string skipped = CacheDataOther::Instance().getCacheString(
        CacheDataOther::MODEL_STRING_OTHER_NOT_UPDATE_VERSION);
    // With "1.2.0" both stored and offered, a check with saveVersion true ends here, while one
    // with false still opens the popup. A stored "0" never counts as a skip.
    if (skipped != "0" && skipped == release->version && isSaveVersion) {
        return;
    }
    PopupOpener* opener = CanvasOpener();
    engine::GameObject* popup = opener ? opener->engine().prototype(opener->popupMatrice) : nullptr;
    auto* install = popup ? popup->getComponent<MountAPKInstall>() : nullptr;
    if (!install) {
        return;
    }
    // The release is written to the popup's prototype, so it must be in place before OpenPopup.
    install->apkSize = release->apkSize;
    install->apkUrl = release->apkUrl;
    install->enforced = release->enforced;
    install->content = release->content;
    install->version = release->version;
    install->isSaveVersion = isSaveVersion;
    opener->OpenPopup();
}

void InitApplication::openInformationCollect() {
    if (CacheDataOther::Instance().getCacheInt(
            CacheDataOther::MODEL_STRING_OTHER_INFORMATION_COLLECT_TIMES) != 0) {
        return;
    }
    if (PopupOpener* opener = CanvasOpener()) {
        opener->OpenComfirmPopup();
    }
}

void InitApplication::initLoginOAuth(const std::string& oauthId, const std::string& loginType,
                                     std::function<void()> initLoginWxCallBack) {
    CacheDataUser& user = CacheDataUser::Instance();
    // A stored token makes the request needless, unless loginWxBool asks for a new login.
    if (!loginWxBool && !user.getXAccessToken().empty()) {
        if (initLoginWxCallBack) {
            initLoginWxCallBack();
        }
        return;
    }
    // While a login is running, a second call is dropped together with its callback.
    if (loginRequest_.pending()) {
        return;
    }
    // The old token is cleared before the request goes out; a good reply stores the new one.
    user.setXAccessToken("");
    parentInitLoginWxCallBack = std::move(initLoginWxCallBack);
    loginRequest_.begin();
    UserHttp::Instance().loginOAuth(oauthId, loginType, [](bool ok, const std::string& text) {
        Instance().loginOAuthCallBack(ok, text);
    });
}

void InitApplication::loginOAuthCallBack(bool ok, const std::string& text) {
    loginRequest_.end();
    const auto result = ok ? ReplyFields::Result(text) : std::nullopt;
    const std::string token = result ? ReplyFields::Text(*result, "token") : "";
    // nlohmann's value() throws on anything but an object, hence the test before it.
    const nlohmann::json member =
        result && result->is_object() ? result->value("member", nlohmann::json()) : nullptr;
    const std::string id = ReplyFields::Text(member, "id");
    CacheDataUser& store = CacheDataUser::Instance();
    // A reply without a token or a member is no login.
    if (token.empty() || id.empty()) {
        // A failed request ends here too: the stored user is removed and the caller's callback is
        // not run.
        store.removeUser();
        return;
    }
    store.setXAccessToken(token);
    UserInfoBean user;
    user.Id(id);
    user.OpenId(ReplyFields::Text(member, "openId"));
    user.AppleUserId(ReplyFields::Text(member, "appleUserId"));
    user.NickName(ReplyFields::Text(member, "nickName"));
    user.HeadImgUrl(ReplyFields::Text(member, "headImgUrl"));
    store.setUser(user);
    if (parentInitLoginWxCallBack) {
        parentInitLoginWxCallBack();
    }
    uploadData();
    downLoadData();
    // Lets the next initLoginOAuth return at once on the stored token.
    loginWxBool = false;
}

// loginOAuthCallBack calls this before downLoadData, so the submits are issued ahead of the
// request for the stored levels.
void InitApplication::uploadData() {
    CacheDataSingle::Instance().CacheDataHttpSubmit();
    CacheDataRhythm::Instance().CacheDataHttpSubmit();
    CacheDataStave::Instance().CacheDataHttpSubmit();
    CacheDataSong::Instance().CacheDataHttpSubmit();
    CacheDataChord::Instance().CacheDataHttpSubmit();
}

void InitApplication::downLoadData() {
    UserHttp::Instance().getCacheData(&InitApplication::getCacheDataCallBack);
    // Refreshes the member's cached places, from which the ranking popups fill their own rows.
    RankingParams::Instance().getRankingMySelf({});
}

void InitApplication::getCacheDataCallBack(bool ok, const std::string& text) {
    const auto result = ok ? ReplyFields::Result(text) : std::nullopt;
    if (!result || !result->is_object()) {
        return;
    }
    std::vector<StoredLevel> levels;
    // Both lists are read before any level is stored, so one bad element in either leaves the
    // settings untouched.
    if (!ReadLevels(*result, "maxLevelList", "musical_instruments",
                    CacheUserParameter::MODEL_SINGLE, levels) ||
        !ReadLevels(*result, "maxLevelModeKeyList", "modeKey", CacheUserParameter::MODEL_STAVE,
                    levels)) {
        return;
    }
    for (const auto& [mode, level] : levels) {
        CacheUserParameter::Instance().setModelMaxLevel(mode, level);
    }
}

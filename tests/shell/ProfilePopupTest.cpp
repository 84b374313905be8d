/*
 * Runs the profile popup against a test backend and real stores. A typical test stores a login,
 * sets or breaks the backend's replies, opens the popup from the home scene, clicks objects by
 * path and lets the requests settle. It then compares three places that must agree: the labels on
 * screen, the requests the backend received, and the values left in the caches and stores. Faults
 * are injected before the click whose request they should hit, because a request already answered
 * cannot be changed.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/Bean/SingleBean.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "platform/ui/Text.h"
#include "shell/ProfilePopupController.h"
#include "tests/shell/ShellPopupFixture.h"

namespace {

// Both prefixes end in a slash so that a name can be appended. The data table and its message box
// stand beside the window and not in its panel, so they need kRoot.
constexpr const char* kCard = "Canvas/ProfilePopup(Clone)/Window/Panel/";
constexpr const char* kRoot = "Canvas/ProfilePopup(Clone)/";
constexpr const char* kTotalsPath = "/mvapi/single/getLevelAndScore";
constexpr const char* kLastTenPath = "/mvapi/member/lastTenSingleData";

class ProfilePopupTest : public ShellPopupFixture {
  protected:
    bool openProfile() { return openFromHome("Profile Button", "ProfilePopup"); }
    std::string card(const std::string& name) const { return kCard + name; }
    std::string root(const std::string& name) const { return kRoot + name; }
    std::string label(const std::string& name) { return driver.text(card(name)); }

    // Reads the file itself, so a test sees what is really on disk and not a value held in memory.
    // A file that cannot be opened gives an empty string.
    static std::string secretsFile(const std::filesystem::path& folder) {
        std::ifstream in(folder / store::SecretStore::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ProfilePopupTest, LoggedOutShowsOnlyTheCentredUpdateButtonAndAsksNothing) {
    ASSERT_TRUE(openProfile());
    EXPECT_EQ(label("NickNameText"), ProfilePopupController::kNotLoggedIn);
    EXPECT_FALSE(driver.active(card("EditButton")));
    EXPECT_FALSE(driver.active(card("ExitButton")));
    EXPECT_FALSE(driver.active(card("TotalsBox")));
    EXPECT_TRUE(driver.active(card("CheckUpdateButton")));
    // With the edit and exit buttons hidden, the update button has the row to itself and moves to
    // x = 0.
    EXPECT_EQ(driver.object(card("CheckUpdateButton"))->transform().localPosition().x, 0);
    EXPECT_EQ(label("VersionText"), "v1.0.0");
    // Both requests are about a member, so without a login neither may be sent.
    EXPECT_EQ(received(kTotalsPath), 0u);
    EXPECT_EQ(received(kLastTenPath), 0u);
    shoot("profile-logged-out");
}

TEST_F(ProfilePopupTest, TheUpdateButtonAsksAgainAndSaysWhenNothingIsNewer) {
    ASSERT_TRUE(openProfile());
    // One version request has already gone out by the time the popup is open, so the one caused by
    // the click is the second.
    ASSERT_EQ(received("/mvapi/apkupdate/version"), 1u);
    ASSERT_TRUE(driver.click(card("CheckUpdateButton")));
    settle();
    driver.seconds(0.6f);
    EXPECT_EQ(received("/mvapi/apkupdate/version"), 2u);
    EXPECT_EQ(driver.text("Canvas/MessagePopup(Clone)/Window/Panel/Content"),
              ProfilePopupController::kUpToDate);
    // The message is a notice with nothing to decide, so it offers the yes button alone.
    EXPECT_FALSE(driver.active("Canvas/MessagePopup(Clone)/Window/Panel/NoButton"));
    EXPECT_TRUE(reported("profile_popup", "个人中心打开"));
    EXPECT_TRUE(reported("profile_popup", "点击检查更新"));
    shoot("profile-up-to-date");

    // A newer version, skipped before, is offered all the same.
    CacheDataOther::Instance().setCacheString(CacheDataOther::MODEL_STRING_OTHER_NOT_UPDATE_VERSION,
                                              "1.1.0");
    // The offered version equals the one just stored as skipped and is above the running v1.0.0.
    // With enforced at 0 the offer is optional, so only the explicit click can account for the
    // popup.
    backend.setVersionResult(nlohmann::json::array({{{"version", "1.1.0"},
                                                     {"apkUrl", backend.fileUrl("app.apk")},
                                                     {"apkSize", "1234"},
                                                     {"content", "新版本"},
                                                     {"enforced", 0}}}));
    // The notice from the first check has to be closed before the update button below it is
    // clicked again.
    ASSERT_TRUE(driver.click("Canvas/MessagePopup(Clone)/Window/Panel/YesButton"));
    driver.seconds(0.6f);
    ASSERT_TRUE(driver.click(card("CheckUpdateButton")));
    settle();
    EXPECT_NE(popup("UpdatePopup"), nullptr);
}

TEST_F(ProfilePopupTest, ShowsTheTotalsAndTheLastResultsOfTheMember) {
    storeLogin("open-1", true);
    // Numbers come both as JSON numbers and as strings of digits; "1234" has to be read just like
    // 7.
    backend.setResult(
        kTotalsPath,
        {{"maxLevel", 7}, {"sumScore", "1234"}, {"sumCount", 12}, {"sumRightNote", 345}});
    // The rate in Cell4 is right notes over all notes: 18 right and 2 wrong give 18 / 20 = 90%,
    // while 0 right and 5 wrong give 0%.
    backend.setResult(kLastTenPath, nlohmann::json::array({{{"createDate", "2026-03-05 09:07:03"},
                                                            {"level", "3"},
                                                            {"rightNote", "18"},
                                                            {"errorNote", "2"},
                                                            {"combo", "9"},
                                                            {"score", "88"}},
                                                           {{"createDate", "2026-03-04 20:00:00"},
                                                            {"level", "2"},
                                                            {"rightNote", "0"},
                                                            {"errorNote", "5"},
                                                            {"combo", "0"},
                                                            {"score", "0"}}}));
    ASSERT_TRUE(openProfile());
    EXPECT_EQ(label("NickNameText"), "小明");
    EXPECT_EQ(label("TotalsBox/LevelAmountText"), "7");
    EXPECT_EQ(label("TotalsBox/ScoreText"), "1234分");
    EXPECT_EQ(label("TotalsBox/PlayTimesText"), "12");
    EXPECT_EQ(label("TotalsBox/NoteAmountText"), "345个");
    EXPECT_TRUE(driver.active(root("Data Table")));
    EXPECT_FALSE(driver.active(root("HandleTextBox")));
    const std::string rows = root("Data Table/Scroll View/Viewport/Content/");
    // Rows are named from 1 in the order of the reply.
    EXPECT_EQ(childNames(root("Data Table/Scroll View/Viewport/Content")),
              (std::vector<std::string>{"row1", "row2"}));
    EXPECT_EQ(driver.text(rows + "row1/Cell1"), "3");
    EXPECT_EQ(driver.text(rows + "row1/Cell2"), "18个");
    EXPECT_EQ(driver.text(rows + "row1/Cell4"), "90%");
    EXPECT_EQ(driver.text(rows + "row1/Cell5"), "88分");
    EXPECT_EQ(driver.text(rows + "row2/Cell4"), "0%");
    // The second row stands below the first.
    EXPECT_LT(driver.object(rows + "row2")->transform().position().y,
              driver.object(rows + "row1")->transform().position().y);
    shoot("profile");
}

// A totals reply is taken whole or not at all. In the first case "7x" spoils only the level, yet
// the valid score of 10 is not shown either; in the second 10.5 spoils the score, and the valid
// level 7 is dropped with it.
TEST_F(ProfilePopupTest, UnreadableTotalsChangeNothingAndTheTableSaysWhyItIsEmpty) {
    struct Case {
        const char* name;
        nlohmann::json totals;
        nlohmann::json lastTen;
        const char* tableMessage;
    };
    // For the table, null and an empty list both count as no data, while a reply of another shape,
    // such as 42, leads to the message to log in first.
    const Case cases[] = {
        {"malformed numbers, no rows",
         {{"maxLevel", "7x"}, {"sumScore", 10}, {"sumCount", 1}, {"sumRightNote", 1}},
         nullptr,
         ProfilePopupController::kNoData},
        {"fractional number, empty rows",
         {{"maxLevel", 7}, {"sumScore", 10.5}, {"sumCount", 1}, {"sumRightNote", 1}},
         nlohmann::json::array(),
         ProfilePopupController::kNoData},
        {"no object, rows of the wrong shape", "oops", 42, ProfilePopupController::kLoginFirst},
    };
    int member = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives open-1, open-2 and open-3, so no case runs as the member of the case
        // before it.
        storeLogin("open-" + std::to_string(++member), true);
        backend.setResult(kTotalsPath, c.totals);
        backend.setResult(kLastTenPath, c.lastTen);
        // The backend's count runs on through the loop, so each case is measured from its own
        // starting point.
        const std::size_t before = received(kTotalsPath);
        ASSERT_TRUE(openProfile());
        EXPECT_EQ(received(kTotalsPath), before + 1);
        // Level 1 and score 0 are what the labels show when no valid totals have arrived.
        EXPECT_EQ(label("TotalsBox/LevelAmountText"), "1");
        EXPECT_EQ(label("TotalsBox/ScoreText"), "0分");
        EXPECT_FALSE(driver.active(root("Data Table")));
        EXPECT_EQ(driver.text(root("HandleTextBox/HandleText")), c.tableMessage);
    }
}

TEST_F(ProfilePopupTest, ANewNicknameReachesTheServerTheLabelsAndTheStore) {
    storeLogin("open-1", true);
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(driver.click(card("EditButton")));
    driver.seconds(0.6f);
    ASSERT_NE(popup("NameInputPopup"), nullptr);
    ui::InputField* name = field("Canvas/NameInputPopup(Clone)/Window/Panel/Input");
    ASSERT_NE(name, nullptr);
    // The input starts with the current name, so the member edits it and does not begin from
    // nothing.
    EXPECT_EQ(name->text(), "小明");
    EXPECT_EQ(driver.text("Canvas/NameInputPopup(Clone)/Window/Panel/Title"),
              ProfilePopupController::kEditTitle);
    shoot("profile-name-input");
    // Cleared first, or the typed text would be mixed with the old name. The click then gives the
    // field the focus that typing needs.
    name->setText("");
    ASSERT_TRUE(driver.click("Canvas/NameInputPopup(Clone)/Window/Panel/Input"));
    const std::string hostile = "<color=#ff0000>小红</color>";
    driver.type(hostile);
    ASSERT_TRUE(driver.click("Canvas/NameInputPopup(Clone)/Window/Panel/YesButton"));
    settle();
    ASSERT_EQ(received("/mvapi/member/updateNickName"), 1u);
    // The name travels with its tags intact; it is neither stripped nor escaped on the way to the
    // server.
    EXPECT_EQ(backend.received("/mvapi/member/updateNickName")[0].field("nickName"), hostile);
    EXPECT_EQ(label("NickNameText"), hostile);
    // This label belongs to the home scene behind the popup, so the rename has to reach beyond the
    // popup's own text.
    EXPECT_EQ(driver.text("Canvas/UserPanel/Name Text"), hostile);
    EXPECT_EQ(CacheDataUser::Instance().getNickName(), hostile);
    // Tags in a nickname are text: no red ink anywhere.
    driver.seconds(0.6f);
    // If the tags were read as markup, the name would be drawn in ff0000 and the count would rise
    // above 0.
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(ProfilePopupTest, NoOrARefusedRenameChangesNothing) {
    storeLogin("open-1", true);
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(driver.click(card("EditButton")));
    driver.seconds(0.6f);
    ASSERT_TRUE(driver.click("Canvas/NameInputPopup(Clone)/Window/Panel/NoButton"));
    settle();
    EXPECT_EQ(received("/mvapi/member/updateNickName"), 0u);

    // A refused request still reaches the backend and is counted, unlike the one avoided by the no
    // button above. The label and the cache must therefore wait for the server's consent and not
    // change on the click.
    backend.inject(backend::TestBackend::Fault::Refuse, "/mvapi/member/updateNickName");
    driver.seconds(0.6f);
    ASSERT_TRUE(driver.click(card("EditButton")));
    driver.seconds(0.6f);
    field("Canvas/NameInputPopup(Clone)/Window/Panel/Input")->setText("小刚");
    ASSERT_TRUE(driver.click("Canvas/NameInputPopup(Clone)/Window/Panel/YesButton"));
    settle();
    EXPECT_EQ(received("/mvapi/member/updateNickName"), 1u);
    EXPECT_EQ(label("NickNameText"), "小明");
    EXPECT_EQ(CacheDataUser::Instance().getNickName(), "小明");
}

TEST_F(ProfilePopupTest, LogoutForgetsTheMemberOnceAndKeepsTheDevice) {
    storeLogin("open-1", true);
    ASSERT_TRUE(openProfile());
    // Holding the first reply keeps the logout pending while the second click arrives. Without the
    // stall the first could finish in between, and the test would not show that a pending logout
    // blocks another.
    backend.inject(backend::TestBackend::Fault::Stall, "/mvapi/member/logout");
    ASSERT_TRUE(driver.click(card("ExitButton/LogoutButton")));
    ASSERT_TRUE(driver.click(card("ExitButton/LogoutButton")));
    ASSERT_TRUE(waitFor([&] { return backend.stalledCount() == 1; }));
    backend.releaseStalled();
    settle();
    EXPECT_EQ(received("/mvapi/member/logout"), 1u);
    EXPECT_FALSE(CacheDataUser::Instance().isLogin());
    EXPECT_EQ(CacheDataUser::Instance().getXAccessToken(), "");
    // The machine code belongs to the device and not to the member, so it outlives the logout.
    EXPECT_EQ(CacheDataUser::Instance().getMachineCode(), "device*-*guid");
    EXPECT_TRUE(InitApplication::Instance().loginWxBool);
    // The home scene started again, logged out.
    EXPECT_EQ(popup("ProfilePopup"), nullptr);
    EXPECT_EQ(driver.text("Canvas/UserPanel/Name Text"), "未登录");
}

TEST_F(ProfilePopupTest, ARefusedLogoutKeepsTheMemberLoggedIn) {
    const std::string id = storeLogin("open-1", true);
    ASSERT_TRUE(openProfile());
    // The member's data may be dropped only after the server has confirmed the logout, so an HTTP
    // error has to leave both the id and the token in place.
    backend.inject(backend::TestBackend::Fault::HttpError, "/mvapi/member/logout");
    ASSERT_TRUE(driver.click(card("ExitButton/LogoutButton")));
    settle();
    EXPECT_EQ(CacheDataUser::Instance().getId(), id);
    EXPECT_NE(CacheDataUser::Instance().getXAccessToken(), "");
    EXPECT_NE(popup("ProfilePopup"), nullptr);
}

TEST_F(ProfilePopupTest, DeletingTheAccountClearsEveryValueOfTheMemberAndNothingElse) {
    // Another member's settings and queued result, kept on the same device.
    const std::string other = storeLogin("open-2", true);
    // Settings are filed under the id of the member logged in at the time of the call, here as
    // "single1MaxLevel" plus the id. This must run before the next login, or the value would land
    // with the member who is deleted.
    CacheUserParameter::Instance().setModelMaxLevel("single1", 4);
    SingleBean theirs;
    theirs.MemberId(other);
    CacheDataSingle::Instance().AddNotSubmitBeanList(theirs);

    const std::string id = storeLogin("open-1", true);
    CacheUserParameter& settings = CacheUserParameter::Instance();
    // Different kinds of settings are written so that the key scan below has something to find if
    // the deletion misses one of them.
    settings.setModelMaxLevel("single1", 6);
    settings.setModelCurrentLevel("stave01|C|0|0", 3);
    settings.SetCurrentModeAndKey("song", "02|G|1|1");
    settings.setSingleSpeed(2);
    settings.SetCurrentChordKey(CacheUserParameter::MODEL_CHORD, "Major3");
    // Their uploads are refused, so the queued results are still on the device.
    backend.inject(backend::TestBackend::Fault::Refuse, "/mvapi/single/add");
    SingleBean mine;
    mine.MemberId(id);
    CacheDataSingle::Instance().AddNotSubmitBeanList(mine);
    // The token has to exist now, or finding it gone later would prove nothing.
    ASSERT_FALSE(CacheDataUser::Instance().getXAccessToken().empty());

    ASSERT_TRUE(openProfile());
    // Confirms that both results are still queued; had either been uploaded, the check for exactly
    // one survivor would be meaningless.
    ASSERT_EQ(CacheDataSingle::Instance().GetNotSubmitBeanList().size(), 2u);
    ASSERT_TRUE(driver.click(card("ExitButton/DeleteButton")));
    driver.seconds(0.6f);
    EXPECT_EQ(driver.text("Canvas/MessagePopup(Clone)/Window/Panel/Title"),
              ProfilePopupController::kWarning);
    EXPECT_EQ(driver.text("Canvas/MessagePopup(Clone)/Window/Panel/Content"),
              ProfilePopupController::kDeleteQuestion);
    shoot("profile-delete-question");
    ASSERT_TRUE(driver.click("Canvas/MessagePopup(Clone)/Window/Panel/YesButton"));
    settle();
    EXPECT_EQ(received("/mvapi/member/deleteCurrentUser"), 1u);

    EXPECT_FALSE(CacheDataUser::Instance().isLogin());
    EXPECT_EQ(CacheDataUser::Instance().getXAccessToken(), "");
    // The key must be gone from the file as well, since a token cleared only in memory would come
    // back at the next start.
    EXPECT_EQ(secretsFile(folder).find(CacheDataUser::KEY_X_ACCESS_TOKEN), std::string::npos);
    // Keys of a member end with the id, so searching by suffix also catches settings that this
    // test does not name. Both stores are scanned, as either may hold such keys.
    for (const std::string& key : stores.prefs().keys()) {
        EXPECT_FALSE(key.ends_with(id)) << key;
    }
    for (const std::string& key : stores.saveData().keys()) {
        EXPECT_FALSE(key.ends_with(id)) << key;
    }
    // These keys describe the current login and carry no id, so the suffix scan cannot see them
    // and they are checked by name.
    for (const char* key : {CacheDataUser::KEY_MEMBER_ID, CacheDataUser::KEY_NICK_NAME,
                            CacheDataUser::KEY_OPEN_ID, CacheDataUser::KEY_LOGIN_TYPE}) {
        EXPECT_FALSE(stores.prefs().hasKey(key)) << key;
    }
    const auto queued = CacheDataSingle::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].MemberId(), other);
    EXPECT_EQ(CacheDataUser::Instance().getMachineCode(), "device*-*guid");
    // The other member's level 4 survives although the deleted member had a value of 6 under the
    // same setting.
    EXPECT_EQ(stores.prefs().getInt("single1MaxLevel" + other), 4);
    EXPECT_EQ(popup("ProfilePopup"), nullptr);
    EXPECT_EQ(driver.text("Canvas/UserPanel/Name Text"), "未登录");
}

TEST_F(ProfilePopupTest, NoToTheDeletionQuestionKeepsEverything) {
    const std::string id = storeLogin("open-1", true);
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(driver.click(card("ExitButton/DeleteButton")));
    driver.seconds(0.6f);
    ASSERT_TRUE(driver.click("Canvas/MessagePopup(Clone)/Window/Panel/NoButton"));
    settle();
    // The deletion must wait for the answer to the question, and a no must not fall back to a
    // plain logout either.
    EXPECT_EQ(received("/mvapi/member/deleteCurrentUser"), 0u);
    EXPECT_EQ(received("/mvapi/member/logout"), 0u);
    EXPECT_EQ(CacheDataUser::Instance().getId(), id);
}

TEST_F(ProfilePopupTest, RepliesAndAvatarThatArriveAfterThePopupIsGoneDoNothing) {
    storeLogin("open-1", true);
    UserInfoBean user;
    // The record carries the id of the member logged in, so that it replaces that member's data
    // and only adds the avatar address.
    user.Id(CacheDataUser::Instance().getId());
    user.NickName(std::string("小明"));
    user.HeadImgUrl(backend.fileUrl("avatar.png"));
    CacheDataUser::Instance().setUser(user);
    // The totals reply is held back so that the popup can be opened and closed again while its
    // request is still pending.
    backend.inject(backend::TestBackend::Fault::Stall, kTotalsPath);
    ASSERT_TRUE(bootHome());
    settle();
    ASSERT_TRUE(driver.click("Canvas/Profile Button"));
    driver.frames(2);
    ASSERT_TRUE(waitFor([&] { return backend.stalledCount() == 1; }));
    driver.seconds(0.6f);
    ASSERT_TRUE(driver.click(card("CloseButton")));
    driver.seconds(1);
    // The popup must be gone before the reply is released; in the other order the reply would find
    // a living popup and the case would not be tested.
    EXPECT_EQ(popup("ProfilePopup"), nullptr);
    backend.releaseStalled();
    settle();
    driver.seconds(1);
    // Getting here without a crash is the main result; the home scene is still the active one.
    EXPECT_EQ(driver.engine().activeSceneName(), "Home");
}

}  // namespace

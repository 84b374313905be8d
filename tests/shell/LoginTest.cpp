/*
 * Covers the sign-in through the scripted provider, the renewal of a stored login when Home
 * starts, and the sending of results recorded while nobody was logged in. The user, login type,
 * token and result queues live in the device's stores, while `InitApplication` holds what belongs
 * to one run of the app. Booting Home twice therefore stands for returning to it in the same run,
 * and `InitApplication::ResetForTests()` followed by a boot stands for a new run. Stores, scripted
 * answers and faults are set up before the step that uses them, and requests are counted after
 * traffic has settled.
 */
#include "foundation/Bean/ChordBean.h"
#include "foundation/Bean/CourseBean.h"
#include "foundation/Bean/RhythmBean.h"
#include "foundation/Bean/SingleBean.h"
#include "foundation/Bean/SongBean.h"
#include "foundation/Bean/StaveBean.h"
#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/ZqReplyWrapper.h"
#include "platform/ui/Controls.h"
#include "shell/LoingWx.h"
#include "tests/shell/HomeSceneFixture.h"

namespace {

constexpr const char* kWxButton = "Canvas/Login Button/Wx Login Button";
constexpr const char* kLoginPath = "/mvapi/member/loginOAuth";

// A fixed time, so the queued results don't depend on when the test runs.
const LocalDateTime kPlayed(2026, 3, 5, 9, 7, 3);

class LoginTest : public HomeSceneFixture {
  protected:
    // Without this the first-run report and the questionnaire popup would mix with the sign-in. It
    // also stores the machine code that the login requests are checked for.
    LoginTest() { notFirstRun(); }

    // Sets the toggle directly instead of clicking it. The scene must already be booted, since the
    // toggle is looked up in it.
    void agree() {
        driver.object("Canvas/User Agreement/Agree Toggle")
            ->getComponent<ui::Toggle>()
            ->setIsOn(true);
    }

    // The SDK's answer for a WeChat user.
    static device::ShareSdk::Answer weChatUser(const std::string& openId) {
        // The union id is built from the open id, so a test can predict both: "open-new" gives
        // "union-open-new", which the registration has to carry.
        return {device::ShareSdk::State::Success,
                {{"openid", openId},
                 {"unionid", "union-" + openId},
                 {"nickname", "小红"},
                 {"headimgurl", ""},
                 {"sex", 2},
                 {"province", "浙江"},
                 {"city", "杭州"}}};
    }

    // One unsent result of each mode, recorded while nobody was logged in.
    void queueOneResultPerMode() {
        // Each result goes into its own mode's queue. The Course result is among them to show that
        // it is not sent.
        SingleBean single;
        single.PlayDate(kPlayed);
        CacheDataSingle::Instance().AddNotSubmitBeanList(single);
        StaveBean stave;
        stave.ModeKey("01|C|0|0");
        stave.Level("2");
        stave.PlayDate(kPlayed);
        CacheDataStave::Instance().AddNotSubmitBeanList(stave);
        SongBean song;
        song.ModeKey("01|C|0|0");
        song.SongDataId("101");
        song.SongDataName("小星星");
        song.PlayDate(kPlayed);
        CacheDataSong::Instance().AddNotSubmitBeanList(song);
        ChordBean chord;
        chord.ModeKey("Major3AndMinor3");
        chord.Level("1");
        chord.PlayDate(kPlayed);
        CacheDataChord::Instance().AddNotSubmitBeanList(chord);
        RhythmBean rhythm;
        rhythm.Level("1");
        rhythm.PlayDate(kPlayed);
        CacheDataRhythm::Instance().AddNotSubmitBeanList(rhythm);
        CourseBean course;
        course.SongDataId("-1");
        course.PlayDate(kPlayed);
        CacheDataCourse::Instance().AddNotSubmitBeanList(course);
    }

    // Counts the queues that a login empties. Course is left out because its results stay on the
    // device, and with it the sum could not reach 0. After `queueOneResultPerMode()` the sum is 5.
    static std::size_t queued() {
        return CacheDataSingle::Instance().GetNotSubmitBeanList().size() +
               CacheDataStave::Instance().GetNotSubmitBeanList().size() +
               CacheDataSong::Instance().GetNotSubmitBeanList().size() +
               CacheDataChord::Instance().GetNotSubmitBeanList().size() +
               CacheDataRhythm::Instance().GetNotSubmitBeanList().size();
    }
};

TEST_F(LoginTest, SignInRegistersLogsInShowsTheUserAndSendsEveryQueuedResultOnce) {
    // Queued before the boot and with nobody logged in, so the results can go up only as a
    // consequence of the sign-in below.
    queueOneResultPerMode();
    ASSERT_TRUE(bootHome());
    // The privacy grant reaches the provider as Home starts, before any sign-in is asked for.
    EXPECT_EQ(share.privacyGrant(), std::optional<bool>(true));
    EXPECT_FALSE(driver.active("Canvas/Login Button/Apple Login Button"));
    // With the Apple button hidden, the WeChat button stands alone at x = 0 of its parent.
    EXPECT_EQ(driver.object(kWxButton)->transform().localPosition().x, 0);
    EXPECT_EQ(driver.text("Canvas/UserPanel/Name Text"), "未登录");
    shoot("home-logged-out");

    agree();
    // The answer has to be in place before the click, because the provider reads `next` when it
    // makes its answer.
    share.next = weChatUser("open-new");
    ASSERT_TRUE(driver.click(kWxButton));
    // A second press while the sign-in runs asks nothing more.
    ASSERT_TRUE(driver.click(kWxButton));
    ASSERT_TRUE(waitFor([] { return CacheDataUser::Instance().isLogin(); }));
    // One entry for two presses: the second press was dropped while the first was still being
    // handled.
    EXPECT_EQ(share.userInfoRequests(), std::vector<int>{device::ShareSdk::kWeChat});
    ASSERT_EQ(received("/mvapi/member/registerWx"), 1u);
    // The provider's ids go to the registration, and the login then names the same open id
    // together with type "1".
    const auto reg = backend.received("/mvapi/member/registerWx")[0];
    EXPECT_EQ(reg.field("openId"), "open-new");
    EXPECT_EQ(reg.field("wechatOnlyCode"), "union-open-new");
    ASSERT_EQ(received(kLoginPath), 1u);
    EXPECT_EQ(backend.received(kLoginPath)[0].field("oauthId"), "open-new");
    EXPECT_EQ(backend.received(kLoginPath)[0].field("loginType"), "1");
    EXPECT_EQ(CacheDataUser::Instance().getLoginType(), "1");
    EXPECT_FALSE(CacheDataUser::Instance().getXAccessToken().empty());
    EXPECT_EQ(driver.text("Canvas/UserPanel/Name Text"), "小红");
    EXPECT_FALSE(driver.active(kWxButton));
    EXPECT_FALSE(driver.active("Canvas/User Agreement"));

    // The five modes' results go up once each; the Course results stay on the device.
    ASSERT_TRUE(waitFor([] { return queued() == 0; }));
    // Empty queues alone would not reveal a result sent twice. Settling gives a second copy time
    // to arrive before the requests are counted.
    settle();
    for (const char* path : {"/mvapi/single/add", "/mvapi/stave/add", "/mvapi/song/add",
                             "/mvapi/chord/add", "/mvapi/rhythm/add"}) {
        EXPECT_EQ(received(path), 1u) << path;
    }
    EXPECT_EQ(CacheDataCourse::Instance().GetNotSubmitBeanList().size(), 1u);
    EXPECT_EQ(received("/mvapi/member/v111/getCacheData"), 1u);
    EXPECT_EQ(received("/mvapi/member/rankingMySelf"), 1u);
    EXPECT_FALSE(InitApplication::Instance().loginWxBool);
    shoot("home-logged-in");

    // Home again in the same run: the user is shown, nothing is asked or sent again.
    ASSERT_TRUE(bootHome());
    // Gives a repeated login or upload time to arrive, so the unchanged counts below mean
    // something.
    settle();
    EXPECT_EQ(driver.text("Canvas/UserPanel/Name Text"), "小红");
    EXPECT_EQ(received(kLoginPath), 1u);
    EXPECT_EQ(received("/mvapi/stave/add"), 1u);
}

TEST_F(LoginTest, SignInNeedsTheAgreementFirst) {
    ASSERT_TRUE(bootHome());
    // A successful answer is scripted on purpose: the empty request list then shows that the
    // missing agreement stops the sign-in before the provider is asked, not that the provider
    // failed.
    share.next = weChatUser("open-new");
    ASSERT_TRUE(driver.click(kWxButton));
    driver.frames(2);
    EXPECT_TRUE(share.userInfoRequests().empty());
    ASSERT_NE(driver.engine().find("Canvas/MessagePopup(Clone)"), nullptr);
    EXPECT_EQ(driver.text("Canvas/MessagePopup(Clone)/Window/Panel/Title"), LoingWx::kInfoTitle);
    EXPECT_EQ(driver.text("Canvas/MessagePopup(Clone)/Window/Panel/Content"), LoingWx::kAgreeFirst);
    EXPECT_FALSE(driver.active("Canvas/MessagePopup(Clone)/Window/Panel/NoButton"));
}

// `next` stays empty, so the scripted provider falls back to the answer of the desktop's
// `ShareSdk`, which is the failure checked here.
TEST_F(LoginTest, TheDesktopSignInAnswersItsFailureToTheLogAndRegistersNobody) {
    ASSERT_TRUE(bootHome());
    agree();
    ASSERT_TRUE(driver.click(kWxButton));
    // The provider's answers are delivered by `share.pump()`, which runs once a frame, so frames
    // must pass before the failure reaches the log.
    driver.frames(3);
    settle();
    EXPECT_TRUE(logged(std::string("fail! throwable stack = ; error msg = ") +
                       device::ShareSdk::kSignInUnavailable));
    EXPECT_EQ(received("/mvapi/member/registerWx"), 0u);
    EXPECT_FALSE(CacheDataUser::Instance().isLogin());
    // The button works again after the failure.
    ASSERT_TRUE(driver.click(kWxButton));
    driver.frames(3);
    // Two requests for two presses. Had the failure left the sign-in marked as running, the second
    // press would have been ignored, as it is during a running sign-in.
    EXPECT_EQ(share.userInfoRequests().size(), 2u);
}

TEST_F(LoginTest, AStoredLoginIsRenewedOncePerRunByItsType) {
    struct Case {
        const char* loginType;
        bool apple;
    };
    // Type "1" logs in with the WeChat open id and type "2" with the Apple user id. Each pass
    // fills only the id that belongs to its type, so a mix-up would send an empty id.
    for (const Case c : {Case{"1", false}, Case{"2", true}}) {
        SCOPED_TRACE(c.loginType);
        // Makes the pass a new run. Otherwise the login of the first pass would count as this
        // run's renewal and the second pass would send nothing.
        InitApplication::ResetForTests();
        const std::string id = "sign-in-" + std::string(c.loginType);
        const backend::Member member =
            backend.store().registerMember({"", c.apple ? "" : id, c.apple ? id : "", "小蓝", ""});
        UserInfoBean user;
        user.Id(member.id);
        // The stored name differs from the server's, so the change of the label proves that the
        // reply reached the screen.
        user.NickName(std::string("旧名字"));
        (c.apple ? user.AppleUserId(id) : user.OpenId(id));
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setLoginType(c.loginType);
        CacheDataUser::Instance().setXAccessToken("old-token");
        // The backend's record spans both passes, so requests are counted from here: `before` is 0
        // in the first pass and 1 in the second.
        const std::size_t before = received(kLoginPath);

        ASSERT_TRUE(bootHome());
        // Shown from the store at once, then as the server knows them.
        EXPECT_EQ(driver.text("Canvas/UserPanel/Name Text"), "旧名字");
        // The old token is dropped as the renewal starts, and is already gone while the stored
        // name is still shown.
        EXPECT_EQ(CacheDataUser::Instance().getXAccessToken(), "");
        ASSERT_TRUE(waitFor([&] { return driver.text("Canvas/UserPanel/Name Text") == "小蓝"; }));
        ASSERT_EQ(received(kLoginPath), before + 1);
        const auto login = backend.received(kLoginPath).back();
        EXPECT_EQ(login.field("oauthId"), id);
        EXPECT_EQ(login.field("loginType"), c.loginType);
        EXPECT_EQ(login.field("machineCode"), "device*-*guid");
        EXPECT_NE(CacheDataUser::Instance().getXAccessToken(), "");

        // A second start of Home in the same run finds the renewal done and must not send another
        // login.
        ASSERT_TRUE(bootHome());
        settle();
        EXPECT_EQ(received(kLoginPath), before + 1);
    }
}

TEST_F(LoginTest, ARefusedOrUnreadableLoginForgetsTheUserButNotTheDevice) {
    struct Case {
        const char* name;
        // A function rather than a fault value, because the first case needs no fault: its open id
        // is registered nowhere, so the backend refuses it by itself.
        std::function<void(backend::TestBackend&)> fault;
    };
    const Case cases[] = {
        {"unknown id", [](backend::TestBackend&) {}},
        {"bad json",
         [](backend::TestBackend& b) {
             b.inject(backend::TestBackend::Fault::BadJson, kLoginPath);
         }},
        {"server error",
         [](backend::TestBackend& b) {
             b.inject(backend::TestBackend::Fault::HttpError, kLoginPath);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets separate the cases. The new run makes Home try the login again, and clearing
        // the faults keeps the previous case's fault from answering in place of this one.
        InitApplication::ResetForTests();
        backend.clearFaults();
        UserInfoBean user;
        user.Id(std::string("42"));
        user.OpenId(std::string("nobody-knows-me"));
        user.NickName(std::string("小明"));
        CacheDataUser::Instance().setUser(user);
        CacheDataUser::Instance().setLoginType("1");
        // Has to come before the boot, which sends the login.
        c.fault(backend);
        ASSERT_TRUE(bootHome());
        // All three failures must end the same way: user, login type and open id are emptied,
        // while the machine code, which belongs to the installation, remains.
        ASSERT_TRUE(waitFor([] { return !CacheDataUser::Instance().isLogin(); }));
        EXPECT_EQ(CacheDataUser::Instance().getLoginType(), "");
        EXPECT_EQ(CacheDataUser::Instance().getOpenId(), "");
        EXPECT_EQ(CacheDataUser::Instance().getMachineCode(), "device*-*guid");
        // A successful login sets this flag to false, so true means that the login of this run is
        // still open.
        EXPECT_TRUE(InitApplication::Instance().loginWxBool);
    }
}

TEST_F(LoginTest, AnExpiredTokenIsClearedAndTheNextHomeStartLogsInAgain) {
    // Stored without a token, so the first start of Home has to fetch one.
    storeLogin("open-old", false);
    ASSERT_TRUE(bootHome());
    ASSERT_TRUE(waitFor([] { return !InitApplication::Instance().loginWxBool; }));
    settle();
    // Kept to tell the renewed token from this one later.
    const std::string first = CacheDataUser::Instance().getXAccessToken();
    ASSERT_FALSE(first.empty());

    // The app learns of the expiry only when the server turns down a request that carries the
    // token.
    backend.expireTokens();
    // The message poll is the next request that carries the token.
    driver.seconds(1.1f);
    ASSERT_TRUE(waitFor([] { return CacheDataUser::Instance().getXAccessToken().empty(); }));
    // Only the token is dropped. The user stays, and that is what lets the next start log in
    // without a new sign-in.
    EXPECT_TRUE(CacheDataUser::Instance().isLogin());

    ASSERT_TRUE(bootHome());
    // A token that is merely present is not enough; it has to differ from the first, which the
    // server no longer accepts.
    ASSERT_TRUE(waitFor([&] {
        const std::string token = CacheDataUser::Instance().getXAccessToken();
        return !token.empty() && token != first;
    }));
    // One login for each of the two starts of Home.
    EXPECT_EQ(received(kLoginPath), 2u);
    EXPECT_EQ(driver.text("Canvas/UserPanel/Name Text"), "小明");
}

TEST_F(LoginTest, TheServersLevelsReplaceTheStoredOnes) {
    const std::string member = storeLogin("open-levels", false);
    // Levels are stored under the mode's name followed by the instrument or the mode key.
    // Instrument "1" with level 7 becomes "single1", and the stave result becomes "stave01|C|0|0".
    backend.store().addResult(member, "single", {{"musicalInstruments", "1"}, {"level", "7"}});
    backend.store().addResult(member, "single", {{"musicalInstruments", "3"}, {"level", "2"}});
    backend.store().addResult(member, "stave", {{"modeKey", "01|C|0|0"}, {"level", "3"}});
    // Deliberately higher than the server's 2 for the same key. Ending at 2 shows that the
    // server's value replaces the stored one, where keeping the larger would leave 9.
    CacheUserParameter::Instance().setModelMaxLevel("single3", 9);
    ASSERT_TRUE(bootHome());
    ASSERT_TRUE(waitFor([] { return !InitApplication::Instance().loginWxBool; }));
    settle();
    auto& settings = CacheUserParameter::Instance();
    EXPECT_EQ(settings.getModelMaxLevel("single1"), 7);
    EXPECT_EQ(settings.getModelMaxLevel("single3"), 2);
    EXPECT_EQ(settings.getModelMaxLevel("stave01|C|0|0"), 3);
    EXPECT_EQ(RankingParams::Instance().rankingBeanMySelfDict.size(), 10u);
}

}  // namespace

/*
 * Runs the HTTP endpoint classes against a test backend and follows several calls in a row, where
 * a reply depends on what earlier requests stored. ask() turns a callback call into a waiting one,
 * and result() opens the reply's "result" part. Logging in as another member changes whose results
 * later calls add and read, so the order of logins and uploads matters.
 */
#include "foundation/Bean/BeanJson.h"
#include "foundation/Bean/SongDataBean.h"
#include "foundation/Http/RankingHttp.h"
#include "foundation/Http/SingleHttp.h"
#include "foundation/Http/SongHttp.h"
#include "foundation/Http/UserHttp.h"
#include "tests/foundation_http/AppFixture.h"

namespace {

// The backend as the app's callers see it: logins only for registered members, results kept
// per member and rankings made from them.
class Backend : public AppFixture {
  protected:
    // The callback writes into the local Heard by address, so the wait has to come before the
    // return.
    Heard ask(const std::function<void(actionResult)>& send) {
        Heard heard;
        send(heard.callback());
        EXPECT_TRUE(waitFor([&] { return heard.called; }));
        return heard;
    }

    nlohmann::json result(const Heard& heard) {
        EXPECT_TRUE(heard.ok) << heard.text;
        // The text of a failed call need not be JSON, so a null value is returned in place of
        // parsing it.
        return heard.ok ? nlohmann::json::parse(heard.text)["result"] : nlohmann::json();
    }

    void sendSingle(int level, const std::string& score) {
        SingleBean bean;
        bean.Level(std::to_string(level));
        bean.Score(score);
        bean.RightNote(10);
        bean.ErrorNote(2);
        EXPECT_TRUE(ask([&](actionResult cb) { SingleHttp::Instance().Add(bean, cb); }).ok);
    }
};

TEST_F(Backend, OnlyARegisteredMemberCanLogIn) {
    auto& users = UserHttp::Instance();
    // Asked before the registration, so the same login id fails here and succeeds once the member
    // exists.
    const Heard unknown = ask([&](actionResult cb) { users.loginOAuth("open-5", "1", cb); });
    EXPECT_FALSE(unknown.ok);

    UserInfoBean user;
    user.WechatOnlyCode("union-5");
    user.OpenId("open-5");
    user.NickName("小刚");
    EXPECT_EQ(result(ask([&](actionResult cb) { users.memberRegister(user, cb); }))["openId"],
              "open-5");
    const nlohmann::json login =
        result(ask([&](actionResult cb) { users.loginOAuth("open-5", "1", cb); }));
    ASSERT_TRUE(login["token"].is_string());
    EXPECT_EQ(login["member"]["nickName"], "小刚");
    EXPECT_EQ(backend.store().memberOfToken(login["token"]), login["member"]["id"]);
    // An Apple login does not find a WeChat member.
    EXPECT_FALSE(ask([&](actionResult cb) { users.loginOAuth("open-5", "2", cb); }).ok);
}

TEST_F(Backend, ResultsAreKeptPerMemberAndRanked) {
    logIn("open-a");
    sendSingle(2, "50");
    sendSingle(3, "70");
    const std::string second = logIn("open-b");
    sendSingle(5, "200");

    const nlohmann::json ranking =
        result(ask([](actionResult cb) { RankingHttp::Instance().SingleRanking(cb); }));
    ASSERT_EQ(ranking["ranking100"].size(), 2u);
    // Scores are summed per member: the second leads with 200 against 50 + 70 = 120 for the first.
    EXPECT_EQ(ranking["ranking100"][0]["id"], second);
    EXPECT_EQ(ranking["ranking100"][0]["score"], 200);
    EXPECT_EQ(ranking["ranking100"][1]["score"], 120);
    // In this list "score" is a count of results, so the first member's 2 uploads beat the
    // second's 1.
    EXPECT_EQ(ranking["hardWorking100"][0]["score"], 2);  // the most results first

    const nlohmann::json totals =
        result(ask([](actionResult cb) { SingleHttp::Instance().getLevelAndScore(cb); }));
    // The totals belong to the member logged in last: one result, at level 5. The first member's
    // two uploads are not counted.
    EXPECT_EQ(totals["maxLevel"], 5);
    EXPECT_EQ(totals["sumCount"], 1);
    const nlohmann::json lastTen =
        result(ask([](actionResult cb) { UserHttp::Instance().GetLastTenSingleData(cb); }));
    ASSERT_EQ(lastTen.size(), 1u);
    EXPECT_EQ(lastTen[0]["score"], "200");
}

TEST_F(Backend, SongListPointsAtFilesItServes) {
    const nlohmann::json songs =
        result(ask([](actionResult cb) { SongHttp::Instance().getSongDataTestList(cb); }));
    bool allRead = false;
    const auto beans = BeanJson::ListFromJson<SongDataBean>(songs, &allRead);
    EXPECT_TRUE(allRead);
    ASSERT_EQ(beans.size(), songs.size());
    EXPECT_EQ(beans[0].Mode(), "01|C|0|0");
    EXPECT_EQ(beans[0].Remarks(), "");
    // The list leaves the content absent, not empty as the remarks are; the file itself is fetched
    // from songUrl below.
    EXPECT_FALSE(beans[0].Content().has_value());
    ASSERT_FALSE(songs.empty());
    bool fetched = false;
    web.get(songs[0]["songUrl"].get<std::string>(), 1, [&](const net::Result& reply) {
        fetched = true;
        EXPECT_TRUE(reply.succeeded()) << reply.error;
        // A MusicXML score of the partwise kind has this as its root element.
        EXPECT_NE(reply.body.find("<score-partwise"), std::string::npos);
    });
    EXPECT_TRUE(waitFor([&] { return fetched; }));
}

}  // namespace

/*
 * Checks the exact form fields that the endpoint classes post, in order, and then that a table of
 * operations reaches the expected paths. sent() issues one request, waits for its answer and
 * returns what the backend recorded, so most tests compare that list with literal values. The
 * fields depend on shared state besides the record: the login, and the machine code and client
 * info set in SetUp(). Removing the user changes which path a call takes, so the table at the end
 * is ordered around the calls that end a login.
 */
#include "foundation/Http/ChordHttp.h"
#include "foundation/Http/CourseHttp.h"
#include "foundation/Http/FeedbackHttp.h"
#include "foundation/Http/HomeHttp.h"
#include "foundation/Http/NoticeHttp.h"
#include "foundation/Http/RankingHttp.h"
#include "foundation/Http/RhythmHttp.h"
#include "foundation/Http/ShareLogHttp.h"
#include "foundation/Http/SingleHttp.h"
#include "foundation/Http/SongHttp.h"
#include "foundation/Http/StaveHttp.h"
#include "foundation/Http/UserHttp.h"
#include "tests/foundation_http/AppFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using ::testing::ElementsAre;
using Fields = std::vector<backend::Field>;

// Month, day, hour, minute and second are single digits, so the expected "2026/03/05 09:07:03"
// also proves the zero padding.
const LocalDateTime kPlayed(2026, 3, 5, 9, 7, 3);

class EndpointForms : public AppFixture {
  protected:
    void SetUp() override {
        logIn();
        // Fixed values let the tests spell out whole forms. The machine code already contains the
        // "*-*" mark and must travel unchanged.
        CacheDataUser::Instance().setMachineCode("device-1*-*guid-1");
        UserHttp::Instance().SetClientInfo("1.2.0", "Linux 6.1", "Test Box");
    }

    // Sends one request and answers the fields the backend got for it.
    Fields sent(const std::string& path, const std::function<void(actionResult)>& send) {
        // Counting first keeps earlier requests to the same path out of the check; before + 1 then
        // fails on a lost request as well as on a repeated one.
        const std::size_t before = backend.received(path).size();
        Heard heard;
        send(heard.callback());
        // The wait also keeps the local Heard in place until the callback, which holds its
        // address, has run.
        EXPECT_TRUE(waitFor([&] { return heard.called; })) << path;
        EXPECT_TRUE(heard.ok) << path << ": " << heard.text;
        const auto received = backend.received(path);
        EXPECT_EQ(received.size(), before + 1) << path;
        // An empty list is returned when nothing arrived, as back() on an empty vector is
        // undefined.
        return received.empty() ? Fields{} : received.back().fields;
    }
};

TEST_F(EndpointForms, StaveResultWithoutModeKeyOrTimesSendsTheDefaults) {
    StaveBean bean;
    // An empty mode key is sent as "-1" and the unset level as "1", while the unset time and
    // accuracy go out as "0".
    bean.ModeKey("");
    bean.StudyRightNote(12);
    bean.StudyErrorNote(3);
    bean.PlayDate(kPlayed);
    // ElementsAre fixes the order as well as the values, so moving a field within the form breaks
    // this check.
    EXPECT_THAT(
        sent("/mvapi/stave/add",
             [&](actionResult cb) { StaveHttp::Instance().Add(bean, std::move(cb)); }),
        ElementsAre(backend::Field{"modeKey", "-1"}, backend::Field{"level", "1"},
                    backend::Field{"studyRightNote", "12"}, backend::Field{"studyErrorNote", "3"},
                    backend::Field{"studyUseTime", "0"}, backend::Field{"testRealAccuracy", "0"},
                    backend::Field{"playDate", "2026/03/05 09:07:03"}));
}

TEST_F(EndpointForms, SongResultLeavesOutIdAndScoreUntilSet) {
    SongBean bean;
    bean.ModeKey("01|C|0|0");
    bean.SongDataId("101");
    bean.SongDataName("欢乐颂");
    bean.StudyRightNote(2);
    bean.StudyErrorNote(1);
    bean.StudyUseTime(45);
    // Two of three notes right, worked out by hand; the float goes out with seven significant
    // digits.
    bean.TestRealAccuracy(66.66667f);
    bean.PlayDate(kPlayed);
    // Goes round sent() because the reply's text is needed below for the run's id.
    Heard first;
    SongHttp::Instance().Add(bean, first.callback());
    ASSERT_TRUE(waitFor([&] { return first.called; }));
    ASSERT_TRUE(first.ok);
    const auto received = backend.received("/mvapi/song/add");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THAT(
        received[0].fields,
        ElementsAre(backend::Field{"modeKey", "01|C|0|0"}, backend::Field{"songDataId", "101"},
                    backend::Field{"songDataName", "欢乐颂"}, backend::Field{"studyRightNote", "2"},
                    backend::Field{"studyErrorNote", "1"}, backend::Field{"studyUseTime", "45"},
                    backend::Field{"testRealAccuracy", "66.66667"},
                    backend::Field{"playDate", "2026/03/05 09:07:03"}));

    // The reply's message is the run's id; the next upload of the run carries it first.
    bean.Id(nlohmann::json::parse(first.text)["message"].get<std::string>());
    bean.Score("80");
    const Fields second = sent(
        "/mvapi/song/add", [&](actionResult cb) { SongHttp::Instance().Add(bean, std::move(cb)); });
    // Eight fields the first time, ten now: id and score have joined them.
    ASSERT_EQ(second.size(), 2u + received[0].fields.size());
    EXPECT_EQ(second[0], (backend::Field{"id", *bean.Id()}));
    // With the id at 0, the mode key, song id and song name take 1 to 3, so the score goes in at
    // 4, ahead of the note counts.
    EXPECT_EQ(second[4], (backend::Field{"score", "80"}));
    // Two uploads but one stored result: the id makes the backend update the run instead of adding
    // another.
    EXPECT_EQ(backend.store().results("song").size(), 1u);
}

TEST_F(EndpointForms, SingleResultsDifferLoggedInAndOut) {
    SingleBean bean;
    // Instrument 0 goes out as "1" through Add() but as "0" through addSingleNoSign(), so the two
    // forms cannot simply share their field list.
    bean.MusicalInstruments(0);
    bean.PlayType(2);
    bean.Combo(4);
    bean.RightNote(9);
    bean.ErrorNote(1);
    bean.PlayDate(kPlayed);
    const Fields in = sent("/mvapi/single/add", [&](actionResult cb) {
        SingleHttp::Instance().Add(bean, std::move(cb));
    });
    EXPECT_THAT(in, ElementsAre(backend::Field{"musicalInstruments", "1"},
                                backend::Field{"playType", "2"}, backend::Field{"level", "0"},
                                backend::Field{"score", "0"}, backend::Field{"combo", "4"},
                                backend::Field{"rightNote", "9"}, backend::Field{"errorNote", "1"},
                                backend::Field{"playDate", "2026/03/05 09:07:03"}));
    const Fields out = sent("/mvapi/single/addSingleNoSign", [&](actionResult cb) {
        SingleHttp::Instance().addSingleNoSign(bean, std::move(cb));
    });
    // The one extra field is the machine code, which the logged-in form does not carry.
    ASSERT_EQ(out.size(), in.size() + 1);
    EXPECT_EQ(out[0], (backend::Field{"machineCode", "device-1*-*guid-1"}));
    EXPECT_EQ(out[1], (backend::Field{"musicalInstruments", "0"}));
    // Leaves the instrument out of the comparison: the rest starts at 1 in the first list and at 2
    // in the second, behind the machine code. The remaining seven fields must match.
    EXPECT_TRUE(std::equal(in.begin() + 1, in.end(), out.begin() + 2));
}

TEST_F(EndpointForms, ChordAndRhythmResultsFillTheirDefaults) {
    ChordBean chord;
    chord.ModeKey("01|C|0|0");
    chord.PlayType(1);
    chord.PlayDate(kPlayed);
    // The unset level goes out as "1", as for a stave. Score and combo are sent as "0" even when
    // unset, whereas a song leaves its unset score out.
    EXPECT_THAT(
        sent("/mvapi/chord/add",
             [&](actionResult cb) { ChordHttp::Instance().Add(chord, std::move(cb)); }),
        ElementsAre(backend::Field{"modeKey", "01|C|0|0"}, backend::Field{"playType", "1"},
                    backend::Field{"level", "1"}, backend::Field{"studyRightNote", "0"},
                    backend::Field{"studyErrorNote", "0"}, backend::Field{"studyUseTime", "0"},
                    backend::Field{"testRealAccuracy", "0"}, backend::Field{"score", "0"},
                    backend::Field{"combo", "0"},
                    backend::Field{"playDate", "2026/03/05 09:07:03"}));
    RhythmBean rhythm;
    rhythm.PlayDate(kPlayed);
    // Here an unset level is "0", not the chord's "1", so the default belongs to each form and
    // cannot be set in one place for both.
    EXPECT_THAT(sent("/mvapi/rhythm/add",
                     [&](actionResult cb) { RhythmHttp::Instance().Add(rhythm, std::move(cb)); }),
                ElementsAre(backend::Field{"level", "0"}, backend::Field{"score", "0"},
                            backend::Field{"modelType", "0"}, backend::Field{"rightNote", "0"},
                            backend::Field{"errorNote", "0"},
                            backend::Field{"playDate", "2026/03/05 09:07:03"}));
}

TEST_F(EndpointForms, LoginCarriesVersionMachineCodeAndDeviceLast) {
    // Only the first two fields come from the arguments. Version, machine code and device are
    // taken from the state set in SetUp(), with system and device name joined by "*-*".
    const Fields fields = sent("/mvapi/member/loginOAuth", [&](actionResult cb) {
        UserHttp::Instance().loginOAuth("open-1", "1", std::move(cb));
    });
    EXPECT_THAT(fields,
                ElementsAre(backend::Field{"oauthId", "open-1"}, backend::Field{"loginType", "1"},
                            backend::Field{"appVersion", "1.2.0"},
                            backend::Field{"machineCode", "device-1*-*guid-1"},
                            backend::Field{"androidOrIos", "Linux 6.1*-*Test Box"}));
}

TEST_F(EndpointForms, RegistrationLeavesOutEmptyOptionalFields) {
    UserInfoBean user;
    user.WechatOnlyCode("union-9");
    user.OpenId("open-9");
    // Set but empty, which must leave the field out of the form altogether instead of sending it
    // blank.
    user.City("");
    user.NickName("小红");
    const Fields fields = sent("/mvapi/member/registerWx", [&](actionResult cb) {
        UserHttp::Instance().memberRegister(user, std::move(cb));
    });
    EXPECT_THAT(fields, ElementsAre(backend::Field{"wechatOnlyCode", "union-9"},
                                    backend::Field{"openId", "open-9"},
                                    backend::Field{"nickName", "小红"}));
}

TEST_F(EndpointForms, FeedbackSendsTheMachineCodeAndFollowsTheLoginState) {
    const Fields in = sent("/mvapi/mvFeedback/add", [&](actionResult cb) {
        FeedbackHttp::Instance().addFeedback("你好", std::move(cb));
    });
    // Although a member is logged in, memberId holds the machine code and not the member's id.
    EXPECT_THAT(in, ElementsAre(backend::Field{"memberId", "device-1*-*guid-1"},
                                backend::Field{"content", "你好"}));
    // With the cached user gone, the same endpoint class picks the no-login path for the message
    // list.
    CacheDataUser::Instance().removeUser();
    const Fields out = sent("/mvapi/mvFeedback/listNoLogin", [&](actionResult cb) {
        FeedbackHttp::Instance().MessageList(std::move(cb));
    });
    EXPECT_THAT(out, ElementsAre(backend::Field{"memberId", "device-1*-*guid-1"}));
}

TEST_F(EndpointForms, AnEmptyRequiredFieldIsNotSentAndAnswersFalseNextFrame) {
    CacheDataUser::Instance().removeUser();
    ShareLogBean log;
    // The content below is filled in, so this empty field alone is what stops the request.
    log.MemberId("");
    log.Content("card");
    Heard heard;
    ShareLogHttp::Instance().add(log, heard.callback());
    EXPECT_FALSE(heard.called);  // never from inside the call
    // The refusal arrives in a later frame, so a caller can finish its own setup after the call
    // before the callback runs.
    driver.frames(2);
    EXPECT_TRUE(heard.called);
    EXPECT_FALSE(heard.ok);
    // The message uses the form's name mvMemberId, not the record's MemberId. Its key is unquoted,
    // so it is not valid JSON and has to be compared as text.
    EXPECT_EQ(heard.text, "{error:empty field mvMemberId}");
    // Further frames give a wrongly sent request time to reach the backend.
    driver.frames(5);
    EXPECT_TRUE(backend.received("/mvapi/shareLog/add").empty());
}

TEST_F(EndpointForms, CourseResultsAreNeverSentNorAnswered) {
    CourseBean course;
    Heard heard;
    // Both calls share one Heard, so an answer to either of them would show.
    CourseHttp::Instance().Add(course, heard.callback());
    CourseHttp::Instance().getCourseDataList(heard.callback());
    driver.frames(10);
    EXPECT_FALSE(heard.called);
    // Looks at requests to all paths, so it also relies on the logIn() in SetUp() leaving none on
    // record.
    EXPECT_TRUE(backend.received().empty());
}

TEST_F(EndpointForms, ARecordOfAnotherKindIsRefused) {
    Heard heard;
    // Add() accepts a chord record at compile time, so the kind is checked at run time. The
    // refusal comes through the callback, and nothing is sent.
    StaveHttp::Instance().Add(ChordBean{}, heard.callback());
    ASSERT_TRUE(waitFor([&] { return heard.called; }));
    EXPECT_FALSE(heard.ok);
    EXPECT_TRUE(backend.received().empty());
}

// Every endpoint operation, with the path it must reach.
struct Operation {
    const char* path;
    // Takes only the callback; other arguments are bound when the table is built.
    std::function<void(actionResult)> send;
};

// Builds the table. The records are captured by value because the returned calls outlive this
// function's locals.
std::vector<Operation> allOperations() {
    SingleBean single;
    StaveBean stave;
    stave.ModeKey("01|C|0|0");
    SongBean song;
    song.ModeKey("01|C|0|0");
    song.SongDataId("101");
    song.SongDataName("欢乐颂");
    ChordBean chord;
    chord.ModeKey("01|C|0|0");
    // An empty member id is refused before sending, so without these values the request would
    // never reach its path.
    ShareLogBean share;
    share.MemberId("m1");
    share.Content("card");
    UserInfoBean user;
    user.WechatOnlyCode("union-2");
    user.OpenId("open-2");
    InformationCollect answer;
    answer.QuestionId("1");
    answer.ChooseId("2");
    // Binds an operation that takes nothing but the callback. The member pointer is copied, while
    // the endpoint is held by reference and so must outlive the table, as the Instance() objects
    // do.
    const auto each = [](auto& endpoint, auto operation) {
        return [&endpoint, operation](actionResult cb) { (endpoint.*operation)(std::move(cb)); };
    };
    auto& rankings = RankingHttp::Instance();
    auto& songs = SongHttp::Instance();
    auto& rhythms = RhythmHttp::Instance();
    auto& users = UserHttp::Instance();
    auto& feedback = FeedbackHttp::Instance();
    // The order matters, since the entries run one after another on shared login state. The
    // feedback calls appear twice: the same MessageList() must reach /list while logged in and
    // /listNoLogin afterwards.
    return {
        {"/mvapi/apkupdate/version",
         [](actionResult cb) { HomeHttp::Instance().checkVersion("1.0.0", std::move(cb)); }},
        {"/mvapi/chord/add", [chord](actionResult cb) { ChordHttp::Instance().Add(chord, cb); }},
        {"/mvapi/stave/add", [stave](actionResult cb) { StaveHttp::Instance().Add(stave, cb); }},
        {"/mvapi/song/add", [song](actionResult cb) { SongHttp::Instance().Add(song, cb); }},
        {"/mvapi/rhythm/add",
         [](actionResult cb) { RhythmHttp::Instance().Add(RhythmBean{}, cb); }},
        {"/mvapi/single/add",
         [single](actionResult cb) { SingleHttp::Instance().Add(single, cb); }},
        {"/mvapi/single/addSingleNoSign",
         [single](actionResult cb) { SingleHttp::Instance().addSingleNoSign(single, cb); }},
        {"/mvapi/single/getLevelAndScore",
         each(SingleHttp::Instance(), &SingleHttp::getLevelAndScore)},
        {"/mvapi/single/getMaxRightByLevel",
         [](actionResult cb) { SingleHttp::Instance().getMaxRightByLevel("3", 1, cb); }},
        {"/mvapi/song/songDataTestList", each(songs, &SongHttp::getSongDataTestList)},
        {"/mvapi/song/songDataList", each(songs, &SongHttp::getSongDataList)},
        {"/mvapi/song/mvSongMaxList", each(songs, &SongHttp::GetMvSongMaxList)},
        {"/mvapi/song/findStudyData", each(songs, &SongHttp::findStudyData)},
        {"/mvapi/rhythm/rhythmWeightList", each(rhythms, &RhythmHttp::GetRhythmWeightList)},
        {"/mvapi/rhythm/rhythmLevelList", each(rhythms, &RhythmHttp::GetRhythmLevelList)},
        {"/mvapi/rhythm/mvRhythmMaxList", each(rhythms, &RhythmHttp::RhythmMaxList)},
        {"/mvapi/ranking/singleRanking", each(rankings, &RankingHttp::SingleRanking)},
        {"/mvapi/ranking/rhythmRanking", each(rankings, &RankingHttp::RhythmRanking)},
        {"/mvapi/ranking/staveRanking", each(rankings, &RankingHttp::StaveRanking)},
        {"/mvapi/ranking/songRanking", each(rankings, &RankingHttp::SongRanking)},
        {"/mvapi/ranking/chordRanking", each(rankings, &RankingHttp::ChordRanking)},
        {"/mvapi/ranking/singleRankingMySelf", each(rankings, &RankingHttp::SingleRankingMySelf)},
        {"/mvapi/ranking/staveRankingMySelf", each(rankings, &RankingHttp::StaveRankingMySelf)},
        {"/mvapi/ranking/songRankingMySelf", each(rankings, &RankingHttp::SongRankingMySelf)},
        {"/mvapi/ranking/chordRankingMySelf", each(rankings, &RankingHttp::ChordRankingMySelf)},
        {"/mvapi/ranking/rhythmRankingMySelf", each(rankings, &RankingHttp::RhythmRankingMySelf)},
        {"/mvapi/ranking/rankingShardContent", each(rankings, &RankingHttp::rankingShardContent)},
        {"/mvapi/notice/findListTop10",
         each(NoticeHttp::Instance(), &NoticeHttp::getNoticeListTop10)},
        {"/mvapi/mvFeedback/add",
         [](actionResult cb) { FeedbackHttp::Instance().addFeedback("hi", cb); }},
        {"/mvapi/mvFeedback/list", each(feedback, &FeedbackHttp::MessageList)},
        {"/mvapi/mvFeedback/newCount", each(feedback, &FeedbackHttp::NewCount)},
        {"/mvapi/shareLog/add",
         [share](actionResult cb) { ShareLogHttp::Instance().add(share, cb); }},
        {"/mvapi/member/registerWx",
         [user](actionResult cb) { UserHttp::Instance().memberRegister(user, cb); }},
        {"/mvapi/member/registerApple",
         [](actionResult cb) { UserHttp::Instance().memberRegisterApple("a1", "t", "c", "", cb); }},
        {"/mvapi/member/loginOAuth",
         [](actionResult cb) { UserHttp::Instance().loginOAuth("open-1", "1", cb); }},
        {"/mvapi/member/v111/getCacheData", each(users, &UserHttp::getCacheData)},
        {"/mvapi/member/rankingMySelf", each(users, &UserHttp::getRankingMySelf)},
        {"/mvapi/member/addFirstOpenAppLog",
         [](actionResult) { UserHttp::Instance().addFirstOpenAppLog("device-1"); }},
        {"/mvapi/member/lastTenSingleData", each(users, &UserHttp::GetLastTenSingleData)},
        {"/mvapi/member/updateNickName",
         [](actionResult cb) { UserHttp::Instance().updateNickname("新名字", cb); }},
        {"/mvapi/informationCollect/addMessage",
         [answer](actionResult cb) { UserHttp::Instance().addMessage(answer, cb); }},
        // These end the login, so they go last, after the others were answered.
        {"/mvapi/member/logout", each(users, &UserHttp::logout)},
        {"/mvapi/member/deleteCurrentUser", each(users, &UserHttp::DeleteCurrentUser)},
        // Logged out from here on.
        {"/mvapi/mvFeedback/addNoLogin",
         [](actionResult cb) { FeedbackHttp::Instance().addFeedback("hi", cb); }},
        {"/mvapi/mvFeedback/listNoLogin", each(feedback, &FeedbackHttp::MessageList)},
        {"/mvapi/mvFeedback/newCountNoLogin", each(feedback, &FeedbackHttp::NewCount)},
    };
}

TEST_F(EndpointForms, AllFortySixOperationsReachTheirPathsAndSucceed) {
    const std::vector<Operation> operations = allOperations();
    // Together with the 46 distinct paths counted at the end, this shows that no path is listed
    // twice.
    ASSERT_EQ(operations.size(), 46u);
    std::set<std::string> paths;
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.path);
        paths.insert(operation.path);
        if (std::string(operation.path) == "/mvapi/member/deleteCurrentUser") {
            logIn("open-3");  // the logout before ended the first login
        }
        if (std::string(operation.path) == "/mvapi/mvFeedback/addNoLogin") {
            // Done once, this also serves the two no-login entries that follow.
            CacheDataUser::Instance().removeUser();
        }
        // Counts requests on all paths, so one sent to a wrong path still ends the wait and is
        // then reported by the path comparison.
        const std::size_t before = backend.received().size();
        Heard heard;
        operation.send(heard.callback());
        ASSERT_TRUE(receivedAtLeast(before + 1));
        // The last request is this operation's own, because the next one starts only after this
        // one has been received.
        const auto last = backend.received().back();
        EXPECT_EQ(last.path, operation.path);
        // The record's own identity never travels; only the feedback forms name a member,
        // and what they send is the machine code.
        for (const std::string& name : last.fieldNames()) {
            EXPECT_NE(name, "uuid");
            if (name == "memberId") {
                EXPECT_EQ(last.field(name), CacheDataUser::Instance().getMachineCode());
            }
        }
        // This entry drops its callback, so waiting for an answer would fail, and arrival at the
        // backend is its only check. The others are waited for so that Heard outlives its callback
        // and a logout is answered before the next call.
        if (std::string(operation.path) != "/mvapi/member/addFirstOpenAppLog") {
            ASSERT_TRUE(waitFor([&] { return heard.called; }));
            EXPECT_TRUE(heard.ok) << heard.text;
        }
    }
    EXPECT_EQ(paths.size(), 46u);
}

}  // namespace

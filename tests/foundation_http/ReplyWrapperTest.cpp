/*
 * Checks what a caller hears when a request ends, and what happens to the stored token. Most tests
 * send a real request to the test backend and step frames until the callback runs, while some hand
 * a body straight to ZqReplyWrapper::Deliver for shapes the backend does not produce. A success
 * passes the whole body on, and a failure passes false with a text.
 */
#include "foundation/Http/NoticeHttp.h"
#include "foundation/Http/UserHttp.h"
#include "tests/foundation_http/AppFixture.h"

#include <gmock/gmock.h>

namespace {

using Fault = backend::TestBackend::Fault;

class ReplyWrapper : public AppFixture {
  protected:
    Heard askNotices() {
        Heard heard;
        NoticeHttp::Instance().getNoticeListTop10(heard.callback());
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. After a
        // timeout the caller gets a Heard whose called is still false.
        EXPECT_TRUE(waitFor([&] { return heard.called; }));
        return heard;
    }
};

struct FaultCase {
    const char* name;
    Fault fault;
    const char* text;  // what the caller hears, with false
};

TEST_F(ReplyWrapper, EachKindOfFailureReachesTheCallerAsOneFalseWithItsText) {
    // The error texts look like JSON but have no quotes, so they are compared as plain text. The
    // message part appears only if the error's body was JSON that carried one.
    const FaultCase cases[] = {
        {"refusal gives the server's message", Fault::Refuse, "操作失败"},
        {"a body that is no JSON comes unchanged", Fault::BadJson, "<html>not json"},
        {"an HTTP error adds the JSON message", Fault::HttpError,
         "{error:HTTP/1.1 500 Internal Server Error,message:服务器错误}"},
        {"an HTTP error without JSON has none", Fault::HttpErrorText,
         "{error:HTTP/1.1 500 Internal Server Error}"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        backend.inject(c.fault, "/mvapi/notice/findListTop10", 1);
        const Heard heard = askNotices();
        EXPECT_FALSE(heard.ok);
        EXPECT_EQ(heard.text, c.text);
        // Guards against a failure being reported twice, for instance once for the status and once
        // for the body.
        EXPECT_EQ(heard.calls, 1);
    }
}

TEST_F(ReplyWrapper, SuccessHandsTheWholeBody) {
    const Heard heard = askNotices();
    ASSERT_TRUE(heard.ok);
    const auto body = nlohmann::json::parse(heard.text);
    EXPECT_EQ(body["success"], true);
    EXPECT_EQ(body["result"][0]["title"], "欢迎");
}

TEST_F(ReplyWrapper, EnvelopeOfTheWrongShapeIsNoSuccess) {
    // Stands in for a server answering with a non-boolean `success` or no `message`.
    const std::pair<bool, std::string> replies[] = {
        {false, R"({"success":"true","result":[]})"},
        {false, R"({"success":false})"},
        {false, R"([1,2])"},
        {true, R"({"success":true,"result":[]})"},
    };
    // Deliver calls back before it returns, so no frames are needed. Only a boolean true counts as
    // success: the text "true" does not. A failure without a message hands over the whole body.
    for (const auto& [ok, body] : replies) {
        SCOPED_TRACE(body);
        Heard heard;
        ZqReplyWrapper::Deliver(heard.callback(), false, body);
        EXPECT_EQ(heard.ok, ok);
        EXPECT_EQ(heard.text, body);
    }
    // A message that is present but null gives an empty text, unlike a missing one, which gives
    // the body.
    Heard nullMessage;
    ZqReplyWrapper::Deliver(nullMessage.callback(), false, R"({"success":false,"message":null})");
    EXPECT_FALSE(nullMessage.ok);
    EXPECT_EQ(nullMessage.text, "");
}

TEST_F(ReplyWrapper, TransportFailureIsAnErrorTextWithoutMessage) {
    backend.stop();
    const Heard heard = askNotices();
    EXPECT_FALSE(heard.ok);
    // The middle of the text comes from the transport, so only its frame is checked.
    EXPECT_THAT(heard.text, ::testing::StartsWith("{error:"));
    EXPECT_THAT(heard.text, ::testing::EndsWith("}"));
    EXPECT_EQ(heard.text.find(",message:"), std::string::npos);
}

TEST_F(ReplyWrapper, TheTokenGoesInTheHeaderOnlyWhenOneIsStored) {
    askNotices();
    logIn();
    askNotices();
    const auto received = backend.received("/mvapi/notice/findListTop10");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].token.has_value());
    ASSERT_TRUE(received[1].token.has_value());
    EXPECT_EQ(*received[1].token, CacheDataUser::Instance().getXAccessToken());
    // The paths are joined as written: the root's "/" and the path's "/" both stay.
    EXPECT_EQ(received[0].rawPath, "/melvoraapi//mvapi/notice/findListTop10");
}

// The 401 removes the token but leaves the member logged in, so isLogin() does not tell whether a
// token is there. Later requests go out without the header instead of repeating the expired token.
TEST_F(ReplyWrapper, TokenExpiryClearsTheStoredTokenAndLaterRequestsGoWithout) {
    logIn();
    backend.expireTokens();
    Heard heard;
    UserHttp::Instance().GetLastTenSingleData(heard.callback());
    ASSERT_TRUE(waitFor([&] { return heard.called; }));
    EXPECT_FALSE(heard.ok);
    EXPECT_EQ(heard.text, "{error:HTTP/1.1 401 Unauthorized,message:Token失效，请重新登录}");
    EXPECT_EQ(CacheDataUser::Instance().getXAccessToken(), "");
    EXPECT_TRUE(CacheDataUser::Instance().isLogin());  // only the token goes

    askNotices();
    const auto received = backend.received("/mvapi/notice/findListTop10");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].token.has_value());
}

// The message is the same as in the expiry above, but it comes in an ordinary refusal. The token
// must stay, so the message text alone can't be what clears it.
TEST_F(ReplyWrapper, ARefusalThatMentionsTheTokenLeavesItAlone) {
    logIn();
    Heard heard;
    ZqReplyWrapper::Deliver(heard.callback(), false,
                            R"({"success":false,"message":"Token失效，请重新登录"})");
    EXPECT_FALSE(heard.ok);
    EXPECT_NE(CacheDataUser::Instance().getXAccessToken(), "");
}

TEST_F(ReplyWrapper, RequestsOfAnUnloadedSceneAreDroppedWithoutCallback) {
    backend.inject(Fault::Stall, "/mvapi/notice/findListTop10", 1);
    Heard heard;
    NoticeHttp::Instance().getNoticeListTop10(heard.callback());
    ASSERT_TRUE(stalledAtLeast(1));

    engine().loadScene("Second");
    // Lets the scene change take effect before the reply is released.
    driver.frames(2);
    backend.releaseStalled();
    // Leaves time for a late reply to reach the callback, which must not happen. Queued uploads
    // differ: they finish their own bookkeeping after a scene change.
    driver.frames(30);
    EXPECT_FALSE(heard.called);
    EXPECT_EQ(web.pending(), 0u);

    // The next request makes a new client in the new scene, and it is answered.
    const Heard again = askNotices();
    EXPECT_TRUE(again.ok);
    EXPECT_NE(engine().find("KestraNetworkManager"), nullptr);
}

}  // namespace

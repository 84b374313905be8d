/*
 * Sends a live TestBackend requests that a well-behaved client would not send and checks that it
 * refuses them while still serving others. The fixture starts a backend for each test, and its
 * helpers build a multipart form, post it and hand back status and parsed JSON. Tests read and
 * seed the store directly through backend_.store(), so they can tell a refused request from one
 * that was answered with an error but saved anyway. The last test works without the fixture,
 * because it is about opening database files rather than about requests.
 */
#include "tests/backend/TestBackend.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace {

using namespace std::chrono_literals;

// The backend on a free port, and a plain HTTP client that sends whatever a test wants.
class HostileRequests : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test posts to a server that did
    // not bind.
    void SetUp() override { ASSERT_TRUE(backend_.start()); }

    // A status of 0 means that no HTTP reply arrived, which no status check in these tests can
    // mistake for an answer.
    struct Answer {
        int status = 0;
        nlohmann::json body;
    };

    // The path goes after "/melvoraapi/", without a leading slash. With an empty token the header
    // is left out altogether, so the backend sees a request without a token rather than one with
    // an empty token.
    Answer post(const std::string& path, const httplib::MultipartFormDataItems& fields,
                const std::string& token = "") {
        httplib::Client client("127.0.0.1", backend_.port());
        client.set_read_timeout(10s);
        httplib::Headers headers;
        if (!token.empty()) {
            headers.emplace("X-Access-Token", token);
        }
        const auto reply = client.Post(("/melvoraapi/" + path).c_str(), headers, fields);
        if (!reply) {
            return {};
        }
        // With exceptions switched off, a body that is not JSON becomes a discarded value, so a
        // test can still check the status.
        return {reply->status, nlohmann::json::parse(reply->body, nullptr, false)};
    }

    static httplib::MultipartFormDataItems form(
        const std::vector<std::pair<std::string, std::string>>& fields) {
        httplib::MultipartFormDataItems items;
        for (const auto& [name, value] : fields) {
            // The two empty strings are the file name and the content type, which makes each part
            // a plain form field.
            items.push_back({name, value, "", ""});
        }
        return items;
    }

    // GoogleTest builds a new fixture for each test, so members, tokens and results do not carry
    // over from one test to the next.
    backend::TestBackend backend_;
};

TEST_F(HostileRequests, TokensCannotBeGuessedAndActOnlyForTheirMember) {
    // seedMember() returns the member id and a token for it, written straight to the store without
    // a login request.
    const auto [alice, aliceToken] = backend_.seedMember("open-a", "Alice");
    const auto [bob, bobToken] = backend_.seedMember("open-b", "Bob");
    for (const std::string& token : {aliceToken, bobToken}) {
        EXPECT_EQ(token.size(), 32u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
    }
    EXPECT_NE(aliceToken, bobToken);

    // Tokens in the form earlier builds made, for Alice, are nobody's.
    for (const std::string& forged : {"tok-" + alice + "-1", "tok-" + alice + "-2", alice}) {
        // A token that belongs to no member leaves the call without a member id, and dispatch()
        // then answers 401 before the rename handler runs.
        const Answer rename =
            post("mvapi/member/updateNickName", form({{"nickName", "pwned"}}), forged);
        EXPECT_EQ(rename.status, 401) << forged;
    }
    EXPECT_EQ(backend_.store().memberById(alice)->nickName, "Alice");

    // Feedback is listed for the member of the token, whatever the form names.
    EXPECT_EQ(
        post("mvapi/mvFeedback/add", form({{"memberId", "m"}, {"content", "secret"}}), aliceToken)
            .status,
        200);
    // memberId must be present and not empty to pass the required-field check, but with a valid
    // token its value plays no part in choosing the owner.
    const Answer bobs = post("mvapi/mvFeedback/list", form({{"memberId", "m"}}), bobToken);
    ASSERT_EQ(bobs.status, 200);
    EXPECT_TRUE(bobs.body["result"].empty()) << bobs.body.dump();
    const Answer alices = post("mvapi/mvFeedback/list", form({{"memberId", "x"}}), aliceToken);
    // The fatal size check comes first because the next line indexes element 0.
    ASSERT_EQ(alices.body["result"].size(), 1u) << alices.body.dump();
    EXPECT_EQ(alices.body["result"][0]["content"], "secret");
}

TEST_F(HostileRequests, NumbersNoResultCanHaveAreRefusedAndRankingsKeepAnswering) {
    const auto [member, token] = backend_.seedMember("open-a");
    // As a double the first value rounds up to 2^63, one more than a long long can hold. "inf" and
    // "nan" parse as numbers and fail the finite check, and the last value is one above the limit
    // of 1e9.
    const char* hostile[] = {
        "9223372036854775807", "9223372036854775808", "-9e18", "1e300", "inf", "nan", "1000000001"};
    for (const char* value : hostile) {
        // The remaining required fields are present and within range, so the refusal can only name
        // studyRightNote. The date and the mode key are not numbers as a whole and are passed
        // over.
        const Answer added = post("mvapi/stave/add",
                                  form({{"modeKey", "01|C|0|0"},
                                        {"level", "2"},
                                        {"studyRightNote", value},
                                        {"studyErrorNote", "0"},
                                        {"studyUseTime", "1"},
                                        {"testRealAccuracy", "0"},
                                        {"playDate", "2026/01/01 00:00:00"}}),
                                  token);
        // Refusals by a handler travel in the body under HTTP status 200, hence the separate look
        // at "success".
        EXPECT_EQ(added.status, 200) << value;
        EXPECT_EQ(added.body["success"], false) << value;
        EXPECT_EQ(added.body["message"], "number out of range: studyRightNote") << value;
    }
    EXPECT_TRUE(backend_.store().results("stave").empty());

    // Values a file of an earlier run may hold count as 0 instead of overflowing the sums.
    for (const char* value : hostile) {
        // Writing to the store directly goes round the range check of the upload endpoint.
        backend_.store().addResult(member, "stave", {{"studyRightNote", value}, {"level", "1"}});
    }
    // The second round shows that the server survived computing the first ranking.
    for (int round = 0; round < 2; ++round) {
        const Answer ranking = post("mvapi/ranking/staveRanking", {});
        ASSERT_EQ(ranking.status, 200);
        EXPECT_EQ(ranking.body["result"]["ranking100"][0]["score"], 0);
    }
}

TEST_F(HostileRequests, OversizedFieldsAndBodiesAreRefusedAndNotStored) {
    const auto [member, token] = backend_.seedMember("open-a");
    // Each case goes over a different limit: 102400 bytes in one field against 16384, 18 fields of
    // 15000 bytes (270000) against 262144 for the body, and 100 fields against 64.
    struct Case {
        const char* name;
        httplib::MultipartFormDataItems fields;
    };
    httplib::MultipartFormDataItems manyFields;
    for (int i = 0; i < 100; ++i) {
        manyFields.push_back({"f" + std::to_string(i), "1", "", ""});
    }
    const Case cases[] = {
        {"one large field", form({{"nickName", std::string(100 * 1024, 'x')}})},
        {"a large body", form({{"a", std::string(15000, 'x')},
                               {"b", std::string(15000, 'x')},
                               {"c", std::string(15000, 'x')},
                               {"d", std::string(15000, 'x')},
                               {"e", std::string(15000, 'x')},
                               {"f", std::string(15000, 'x')},
                               {"g", std::string(15000, 'x')},
                               {"h", std::string(15000, 'x')},
                               {"i", std::string(15000, 'x')},
                               {"j", std::string(15000, 'x')},
                               {"k", std::string(15000, 'x')},
                               {"l", std::string(15000, 'x')},
                               {"m", std::string(15000, 'x')},
                               {"n", std::string(15000, 'x')},
                               {"o", std::string(15000, 'x')},
                               {"p", std::string(15000, 'x')},
                               {"q", std::string(15000, 'x')},
                               {"r", std::string(15000, 'x')}})},
        {"too many fields", manyFields},
    };
    for (const Case& c : cases) {
        const Answer answer = post("mvapi/member/updateNickName", c.fields, token);
        EXPECT_EQ(answer.status, 413) << c.name << " " << answer.body.dump();
        EXPECT_EQ(backend_.store().memberById(member)->nickName, "") << c.name;
    }
    // The same endpoint and token still work with a small form, so the 413 answers came from the
    // size alone.
    EXPECT_EQ(post("mvapi/member/updateNickName", form({{"nickName", "Al"}}), token).status, 200);
}

TEST_F(HostileRequests, ClientsThatTrickleDoNotBlockOthers) {
    // More half-sent requests than this machine has cores, each holding its connection open.
    std::vector<int> tricklers;
    for (int i = 0; i < 40; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(backend_.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The request stops inside the Host header, so the server has to wait for the rest.
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
        // would end the test program.
        const std::string start = "POST /melvoraapi//mvapi/apkupdate/version HTTP/1.1\r\nHost: x";
        ASSERT_GT(::send(fd, start.data(), start.size(), MSG_NOSIGNAL), 0);
        tricklers.push_back(fd);
    }
    // Gives the server time to accept the connections and hand them to its threads before the
    // clock starts.
    std::this_thread::sleep_for(200ms);
    const auto begin = std::chrono::steady_clock::now();
    const Answer version = post("mvapi/apkupdate/version", {});
    EXPECT_EQ(version.status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 1500ms);

    // A trickler that stops is cut off after the read time-out.
    char buffer[512];
    const auto cut = std::chrono::steady_clock::now();
    // recv() blocks until the server closes the connection; bytes of a last reply are read and
    // dropped.
    while (::recv(tricklers[0], buffer, sizeof buffer, 0) > 0) {
    }
    EXPECT_LT(std::chrono::steady_clock::now() - cut, 5s);
    for (const int fd : tricklers) {
        ::close(fd);
    }
}

TEST(BackendDatabase, AnUnusableFileRefusesToStart) {
    TempFolder folder;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // file is opened. The explicit length 16 keeps the zero byte that ends the SQLite signature.
    std::ofstream(folder.path() / "corrupt.db", std::ios::binary)
        << std::string("SQLite format 3\0", 16) << std::string(8000, '\x5a');
    const std::filesystem::path files[] = {folder.path() / "missing" / "backend.db",
                                           folder.path() / "corrupt.db"};
    for (const auto& file : files) {
        const auto refused = backend::TestBackend::open(file);
        EXPECT_FALSE(refused.ok()) << file;
        EXPECT_NE(refused.error().find("cannot use " + file.string()), std::string::npos)
            << refused.error();
    }
    // A good path in the same folder opens, so the refusals above are due to the files and not to
    // the folder.
    auto usable = backend::TestBackend::open(folder.path() / "backend.db");
    ASSERT_TRUE(usable.ok()) << usable.error();
    EXPECT_TRUE((*usable)->start());
}

}  // namespace

/*
 * Drives the web client against a real local server, with a few requests to a bare socket, a
 * closed port and a TLS server. Requests are started on the test's thread, and their callbacks run
 * when the test pumps the client, as a frame loop would; most tests wait through fetch or
 * pumpUntil. Server handlers run on other threads, so what they record is shared under a mutex.
 * TearDown frees stalled handlers before it stops the server.
 */
#include "platform/net/WebClient.h"
#include "tests/net/LocalServer.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>

#include <zlib.h>

namespace {

using net::Result;
using net::WebClient;
using namespace std::chrono_literals;

// Handlers that stall wait here until the test ends, so that stopping the server is quick.
class Stall {
  public:
    // The condition is tested before waiting, so a handler that arrives after release returns at
    // once. The ten seconds bound the wait if a test never gets as far as releasing it.
    void wait() {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, 10s, [this] { return open_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a handler cannot test the flag, miss the notification and then
        // sleep. It is not cleared again: one release serves all later waits.
        open_ = true;
        released_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
};

class WebClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& routes = server_.routes();
        routes.Post("/form", [this](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& reader) {
            // Held for the whole read, so a test that takes the same lock sees a complete form and
            // not half of one.
            std::lock_guard lock(seenMutex_);
            seenFields_.clear();
            reader(
                [this](const httplib::MultipartFormData& part) {
                    // The part's header comes first and opens a field with an empty value; the
                    // content callback then fills the last field opened.
                    seenFields_.push_back({part.name, ""});
                    return true;
                },
                [this](const char* data, size_t size) {
                    // Content may come in several pieces, so it is appended rather than assigned.
                    seenFields_.back().value.append(data, size);
                    return true;
                });
            // Kept as an optional so that a header that is absent differs from one sent with an
            // empty value.
            seenToken_ = request.has_header("X-Access-Token")
                             ? std::optional(request.get_header_value("X-Access-Token"))
                             : std::nullopt;
            response.set_content(R"({"success":true})", "application/json");
        });
        routes.Get(
            R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                // The path chooses the reply: /status/404 answers with status 404 and the text
                // "body 404", so a test can tell which reply it got.
                response.status = std::stoi(request.matches[1]);
                response.set_content("body " + std::string(request.matches[1]), "text/plain");
            });
        routes.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            stall_.wait();
            response.set_content("late", "text/plain");
        });
        routes.Get("/bytes", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(bytes_, "application/octet-stream");
        });
        // Sends the same bytes as /bytes but without announcing their length, so a client can
        // notice an oversized reply only while it arrives.
        routes.Get("/chunked", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](size_t offset, httplib::DataSink& sink) {
                                                      if (offset < bytes_.size()) {
                                                          // The offset counts what has been sent so far. The
                                                          // 262144 bytes are exactly 64 pieces of 4096, so the
                                                          // last write ends at the end of the buffer; a size
                                                          // that is not a multiple of 4096 would read past it.
                                                          sink.write(bytes_.data() + offset, 4096);
                                                      } else {
                                                          sink.done();
                                                      }
                                                      return true;
                                                  });
        });
        // 64 MB of zeros compressed to some 64 kB: far over any cap once inflated.
        routes.Get("/inflates", [](const httplib::Request&, httplib::Response& response) {
            // Names the encoding of the body, which is compressed already; from this header the
            // client knows to inflate it.
            response.set_header("Content-Encoding", "gzip");
            response.set_content(gzipOfZeros(64u << 20), "application/json");
        });
        // Since 7 is odd, each run of 256 bytes holds every byte value once, zero included: index
        // 37 gives 259 mod 256 = 3. Text handling that stops at a zero or alters high bytes would
        // show. The buffer is filled before the server starts because handlers read it without a
        // lock.
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            bytes_[i] = static_cast<char>(i * 7 % 256);
        }
        server_.start();
    }
    void TearDown() override {
        // The order matters: stopping joins the server's thread, which would otherwise wait for a
        // stalled handler to run out its ten seconds.
        stall_.release();
        server_.stop();
    }

    // Pumps as a frame loop would until the condition holds or five seconds pass.
    void pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Sleeps until something happens or 10 ms pass, so the loop neither spins nor misses
            // its deadline by much. Reaching the deadline reports nothing here; callers must check
            // their own condition.
            client_.waitForActivity(10ms);
            client_.pump();
        }
    }
    // Turns a request into a blocking call: the callback stores the result and pumping goes on
    // until it is there. If no answer comes in time the test is marked failed and an empty result
    // is returned, so the caller's checks still run.
    Result fetch(const std::string& url, const net::RequestOptions& options = {}) {
        std::optional<Result> result;
        client_.get(
            url, 1, [&](const Result& r) { result = r; }, options);
        pumpUntil([&] { return result.has_value(); });
        EXPECT_TRUE(result.has_value()) << url;
        return result.value_or(Result{});
    }

    static std::string gzipOfZeros(std::size_t count) {
        z_stream stream{};
        // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its
        // own format, to match the encoding the route announces.
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9,
                     Z_DEFAULT_STRATEGY);
        // One block of 1 MiB is fed again and again, so the whole input is never in memory. A
        // count that is not a multiple of it is rounded up.
        const std::string zeros(1u << 20, '\0');
        std::string out;
        char buffer[1 << 16];
        for (std::size_t fed = 0; fed < count; fed += zeros.size()) {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
            stream.avail_in = static_cast<uInt>(zeros.size());
            // The last block must carry the finish flag, or the stream would have no end. For 64
            // MiB that is the block fed at 63 MiB, since 63 + 1 reaches the count.
            const int flush = fed + zeros.size() >= count ? Z_FINISH : Z_NO_FLUSH;
            // A completely filled buffer means more output may be waiting, so deflate is called
            // again before the next input; room left over means this input is used up.
            do {
                stream.next_out = reinterpret_cast<Bytef*>(buffer);
                stream.avail_out = sizeof buffer;
                deflate(&stream, flush);
                out.append(buffer, sizeof buffer - stream.avail_out);
            } while (stream.avail_out == 0);
        }
        deflateEnd(&stream);
        return out;
    }

    struct Field {
        std::string name, value;
        bool operator==(const Field&) const = default;
    };
    // Handlers use the members declared below, which are destroyed before the server is. The
    // server therefore has to be stopped in TearDown, not left to its destructor.
    LocalServer server_;
    WebClient client_;
    Stall stall_;
    std::mutex seenMutex_;
    std::vector<Field> seenFields_;
    std::optional<std::string> seenToken_;
    std::string bytes_ = std::string(256 * 1024, '\0');
};

TEST_F(WebClientTest, FormFieldsGoInOrderWithTheHeadersGiven) {
    // The names are out of alphabetical order, so a client that sorted its fields would fail. The
    // non-ASCII name and value and the bars must arrive unchanged too.
    const std::vector<net::FormField> fields = {
        {"zeta", "1"}, {"alpha", "two words"}, {"名字", "小明"}, {"modeKey", "01|C|0|0"}};
    std::optional<Result> result;
    client_.postForm(server_.url("/form"), fields, 1, [&](const Result& r) { result = r; },
                     {.headers = {{"X-Access-Token", "tok-1"}}});
    pumpUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->succeeded()) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, R"({"success":true})");
    // The handler wrote these fields on a server thread, so they are read under the same lock.
    std::lock_guard lock(seenMutex_);
    EXPECT_EQ(
        seenFields_,
        (std::vector<Field>{
            {"zeta", "1"}, {"alpha", "two words"}, {"名字", "小明"}, {"modeKey", "01|C|0|0"}}));
    EXPECT_EQ(seenToken_, "tok-1");
}

TEST_F(WebClientTest, WithoutHeadersNoneIsSent) {
    std::optional<Result> result;
    client_.postForm(server_.url("/form"), {{"a", "1"}}, 1, [&](const Result& r) { result = r; });
    pumpUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result && result->succeeded());
    std::lock_guard lock(seenMutex_);
    EXPECT_EQ(seenToken_, std::nullopt);
}

TEST_F(WebClientTest, AHeaderValueWithALineBreakIsNotSent) {
    // Covers a full line break, a bare line feed and a lone carriage return at the end. The error
    // names the header but leaves out its value.
    for (const char* value : {"tok\r\nX-Injected: 1", "tok\nX", "tok\r"}) {
        std::optional<Result> result;
        client_.postForm(server_.url("/form"), {{"a", "1"}}, 1,
                         [&](const Result& r) { result = r; },
                         {.headers = {{"X-Access-Token", value}}});
        pumpUntil([&] { return result.has_value(); });
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->transportFailure());
        EXPECT_EQ(result->error, "unusable request header X-Access-Token");
    }
}

TEST_F(WebClientTest, StatusesOf400AndAboveAreHttpErrorsThatKeepTheirBody) {
    struct Case {
        int status;
        Result::Outcome outcome;
        std::string error;
    };
    // 399 and 400 sit on either side of the border. An error reply carries its status line as the
    // error text and still delivers its body.
    const std::vector<Case> cases = {
        {200, Result::Outcome::Success, ""},
        {201, Result::Outcome::Success, ""},
        {399, Result::Outcome::Success, ""},
        {400, Result::Outcome::HttpError, "HTTP/1.1 400 Bad Request"},
        {404, Result::Outcome::HttpError, "HTTP/1.1 404 Not Found"},
        {500, Result::Outcome::HttpError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        const Result result = fetch(server_.url("/status/" + std::to_string(c.status)));
        EXPECT_EQ(result.outcome, c.outcome) << c.status;
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.body, "body " + std::to_string(c.status));
    }
}

TEST_F(WebClientTest, BytesArriveWhole) {
    // A request may go without a callback. Nothing has been pumped yet, so its progress must still
    // be below one.
    const WebClient::RequestId id = client_.get(server_.url("/bytes"), 1, nullptr);
    EXPECT_LT(client_.progress(id), 1.0f);
    const Result result = fetch(server_.url("/bytes"));
    ASSERT_TRUE(result.succeeded()) << result.error;
    EXPECT_EQ(result.body, bytes_);
    // The fetch above waited only for its own request; the first one may still be running.
    pumpUntil([&] { return client_.pending() == 0; });
    // A request that has ended reports full progress, although it is no longer pending.
    EXPECT_EQ(client_.progress(id), 1.0f);
}

TEST_F(WebClientTest, ARequestOverItsTimeIsATransportFailure) {
    // The connect limit is left long, so that only the limit on the whole request can end this
    // one.
    client_.setTimeouts({.connect = 10s, .total = 300ms});
    const auto start = std::chrono::steady_clock::now();
    const Result result = fetch(server_.url("/stall"));
    // Well under the ten seconds the handler may stall, so the client must have given up by
    // itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_TRUE(result.transportFailure());
    // No reply arrived, so there is no status to report.
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
}

// A listener whose backlog is full never completes a handshake: the connection attempt
// hangs until the connect time-out, which ends it long before the whole-request time-out.
TEST_F(WebClientTest, AConnectionThatIsNeverAnsweredEndsAtATimeout) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system pick a free one; getsockname below reads back
    // which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, because a connect that finds the queue full would otherwise hang the test
        // itself. The descriptors stay open until the fetch is over to keep their places in the
        // queue.
        fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // Gives the system a moment to queue the filler connections before the client tries its own.
    std::this_thread::sleep_for(50ms);

    // Under load the kernel may still complete the handshake; then the reply never comes and
    // the whole-request limit ends it instead. Either way the caller hears a time-out soon.
    client_.setTimeouts({.connect = 300ms, .total = 1500ms});
    const auto start = std::chrono::steady_clock::now();
    const Result result =
        fetch("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    const auto took = std::chrono::steady_clock::now() - start;
    for (int fd : fillers) {
        ::close(fd);
    }
    ::close(listener);
    EXPECT_TRUE(result.transportFailure());
    EXPECT_LT(took, 6s);
    // curl words it "Connection timeout after ...", "...: Timeout was reached" or
    // "Operation timed out after ...".
    std::string lowered = result.error;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), ::tolower);
    EXPECT_TRUE(lowered.find("timeout") != std::string::npos ||
                lowered.find("timed out") != std::string::npos)
        << result.error;
}

TEST_F(WebClientTest, AClosedPortIsATransportFailure) {
    LocalServer closed;
    // Starting and stopping a server yields a port that was free a moment ago and has no listener
    // now.
    closed.start();
    const std::string url = closed.url("/");
    closed.stop();
    const Result result = fetch(url);
    EXPECT_TRUE(result.transportFailure());
    EXPECT_NE(result.error, "");
}

TEST_F(WebClientTest, RepliesOverTheSizeCapFail) {
    // The first path announces its length and the second does not, so the cap is checked both
    // ways. The bytes number 262144, against a cap of 102400.
    for (const char* path : {"/bytes", "/chunked"}) {
        const Result result = fetch(server_.url(path), {.headers = {}, .maxBytes = 100 * 1024});
        EXPECT_TRUE(result.transportFailure()) << path;
        EXPECT_EQ(result.error, "reply larger than the limit of 102400 bytes") << path;
        // The part that arrived before the cap was passed is not handed over.
        EXPECT_EQ(result.body, "") << path;
        // The limit is inclusive: a reply of exactly the allowed size succeeds.
        EXPECT_TRUE(
            fetch(server_.url(path), {.headers = {}, .maxBytes = bytes_.size()}).succeeded())
            << path;
    }
}

TEST_F(WebClientTest, ACompressedReplyIsCappedOnItsDecodedSize) {
    struct Case {
        net::RequestOptions options;
        std::size_t cap;
    };
    // With the smaller cap, the compressed body of some 64 kB would fit within 102400 bytes, so
    // only a count of the inflated bytes can refuse it. The first row shows that the default cap
    // also lies below 64 MiB.
    const Case cases[] = {
        {{}, net::kDefaultMaxReplyBytes},
        {{.headers = {}, .maxBytes = 100 * 1024}, 100 * 1024},
    };
    for (const Case& c : cases) {
        const Result result = fetch(server_.url("/inflates"), c.options);
        EXPECT_TRUE(result.transportFailure()) << c.cap;
        EXPECT_EQ(result.error,
                  "reply larger than the limit of " + std::to_string(c.cap) + " bytes");
        EXPECT_EQ(result.body, "");
    }
}

TEST_F(WebClientTest, DownloadsMayUsePlainHttpBackendRequestsMayNot) {
    // A name that resolves to this machine passes the loopback test only as a download.
    const std::string url = "http://127.0.0.1.nip.invalid:" + std::to_string(server_.port());
    // The host name only begins like a loopback address, so a backend request to it is refused by
    // the policy.
    EXPECT_EQ(fetch(url).error, "plain http is allowed only to this machine");
    const Result download =
        fetch(url, {.headers = {}, .maxBytes = 1024, .destination = net::Destination::Download});
    // Names under .invalid are reserved not to resolve, so the download is not expected to
    // succeed. What counts is that it gets past the policy and fails, if it does, for another
    // reason.
    EXPECT_NE(download.error, "plain http is allowed only to this machine");
}

TEST_F(WebClientTest, PlainHttpAwayFromThisMachineIsRefusedWithoutACallInsideTheCall) {
    bool answered = false;
    Result result;
    client_.get("http://example.com/", 1, [&](const Result& r) {
        answered = true;
        result = r;
    });
    // The refusal is known at once but is still delivered by the next pump. A caller can thus
    // finish its own setup after get returns without its callback having run in the middle.
    EXPECT_FALSE(answered);
    client_.pump();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(result.transportFailure());
    EXPECT_EQ(result.error, "plain http is allowed only to this machine");
    EXPECT_TRUE(
        fetch("http://localhost:" + std::to_string(server_.port()) + "/status/200").succeeded());
}

TEST_F(WebClientTest, DroppedOwnersGetNoCallback) {
    int droppedCalls = 0;
    std::optional<Result> kept;
    // Owner 7 has one request that is still running and one that was refused at once and awaits
    // the next pump. Dropping the owner must silence both, while owner 8 is still answered.
    client_.get(server_.url("/stall"), 7, [&](const Result&) { ++droppedCalls; });
    client_.get("http://example.com/", 7, [&](const Result&) { ++droppedCalls; });
    client_.get(server_.url("/status/200"), 8, [&](const Result& r) { kept = r; });
    client_.dropOwner(7);
    pumpUntil([&] { return kept.has_value(); });
    // Lets the stalled handler finish, so that a late reply has its chance to reach the dropped
    // callback during the frames that follow.
    stall_.release();
    for (int frame = 0; frame < 20; ++frame) {
        client_.waitForActivity(5ms);
        client_.pump();
    }
    EXPECT_EQ(droppedCalls, 0);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->succeeded());
    // Dropped requests must also leave the count, not just lose their callbacks.
    EXPECT_EQ(client_.pending(), 0u);
}

// A callback may unload a scene: requests of that scene that ended in the same frame must
// not be answered after it.
TEST_F(WebClientTest, AnOwnerDroppedByACallbackOfTheSameFrameGetsNoCallback) {
    int answers = 0;
    // Both addresses are refused without any network traffic, so both results are ready for the
    // same pump. The first callback drops the second owner while that pump is still handing out
    // results, which leaves one answer and not two.
    client_.get("http://example.com/a", 1, [&](const Result&) {
        ++answers;
        client_.dropOwner(2);
    });
    client_.get("http://example.com/b", 2, [&](const Result&) { ++answers; });
    client_.pump();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(client_.pending(), 0u);
}

TEST_F(WebClientTest, ACallbackMayStartTheNextRequest) {
    std::optional<Result> second;
    client_.get(server_.url("/status/200"), 1, [&](const Result&) {
        // Starts a request from inside pump, so the client has to allow its list of requests to
        // grow while it is answering them. The same owner is used again, and the second reply must
        // arrive in a later pump.
        client_.get(server_.url("/status/404"), 1, [&](const Result& r) { second = r; });
    });
    pumpUntil([&] { return second.has_value(); });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 404);
}

// Writes a throwaway self-signed certificate for 127.0.0.1, which no trusted authority signed.
void writeSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid from now for one hour, so expiry is not what makes the client refuse it.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This name belongs to the certificate and is changed in place; it must not be freed
    // separately.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Using the subject as the issuer is what makes the certificate self-signed.
    X509_set_issuer_name(cert, name);
    // Signing comes after all the fields are set, because the signature covers them; a later
    // change would make it invalid.
    X509_sign(cert, key, EVP_sha256());
    FILE* certFile = std::fopen(certPath.c_str(), "w");
    PEM_write_X509(certFile, cert);
    std::fclose(certFile);
    FILE* keyFile = std::fopen(keyPath.c_str(), "w");
    // No cipher and no password are given, so the key is written in the clear and the server can
    // load it without asking.
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyFile);
    X509_free(cert);
    EVP_PKEY_free(key);
}

TEST(WebClientTls, AnUntrustedCertificateIsATransportFailure) {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test processes that run side by side from overwriting each other's
    // files.
    const std::string certPath =
        (dir / ("sr-cert-" + std::to_string(::getpid()) + ".pem")).string();
    const std::string keyPath = (dir / ("sr-key-" + std::to_string(::getpid()) + ".pem")).string();
    writeSelfSignedCertificate(certPath, keyPath);
    // Both files must exist by now, since the server loads them when it is constructed.
    LocalServer server(std::make_unique<httplib::SSLServer>(certPath.c_str(), keyPath.c_str()));
    server.routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    server.start();

    WebClient client;
    std::optional<Result> result;
    client.get(server.url("/", "https"), 1, [&](const Result& r) { result = r; });
    // This test has no fixture, so it pumps the client itself, with the same five-second limit.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!result && std::chrono::steady_clock::now() < deadline) {
        client.waitForActivity(10ms);
        client.pump();
    }
    // Stopping the server and removing the files come before the assertions, because a failed
    // ASSERT leaves the test at once and would skip them.
    server.stop();
    std::filesystem::remove(certPath);
    std::filesystem::remove(keyPath);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->transportFailure());
    // The handler's text must not get through: the connection has to fail before any reply is
    // accepted.
    EXPECT_EQ(result->body, "");
    EXPECT_NE(result->error.find("certificate"), std::string::npos) << result->error;
}

}  // namespace

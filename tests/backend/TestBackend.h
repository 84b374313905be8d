#pragma once

#include "tests/backend/BackendStore.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace backend {

// A stand-in for the app's backend on 127.0.0.1: the 46 form endpoints under
// "/melvoraapi/" with the JSON envelope, logins and tokens, results kept per member and the
// rankings computed from them, and files under "/files/". A test can make it misbehave.
class TestBackend {
  public:
    enum class Fault {
        Refuse,         // 200 with success false and a message
        HttpError,      // 500 with a JSON envelope carrying a message
        HttpErrorText,  // 500 with a plain-text body
        BadJson,        // 200 with a body that is no JSON
        Stall,          // holds the reply until releaseStalled() (or stop)
        ExpireToken,    // 401 with the token-expiry message
    };

    static constexpr const char* ROOT = "/melvoraapi/";
    static constexpr const char* TOKEN_EXPIRED_TEXT = "Token失效，请重新登录";

    // A backend whose data lives in memory.
    TestBackend();
    // A backend on a database file, kept across runs; refused when the file is unusable.
    static Result<std::unique_ptr<TestBackend>> open(const std::filesystem::path& database);
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    // Listens on 127.0.0.1 (port 0: a free one). False when the port cannot be had.
    bool start(int port = 0);
    void stop();
    int port() const { return port_; }
    // "http://127.0.0.1:PORT/melvoraapi/", the client's base URL.
    std::string baseUrl() const;
    std::string fileUrl(const std::string& name) const;

    // The next `times` requests to `path` ("" any endpoint; times < 0 for ever) get the fault.
    // A file is reached only by a fault given for its own path ("/files/NAME"): it answers
    // Refuse with 403, the HTTP errors with 500, BadJson with a body that is no score, and
    // Stall by holding the file back.
    void inject(Fault fault, const std::string& path = "", int times = -1);
    void clearFaults();
    // Every later request to `path` succeeds with this "result" in place of the endpoint's
    // own data, for replies the built-in data does not cover.
    void setResult(const std::string& path, nlohmann::json result);
    void clearResult(const std::string& path);
    // Serves these bytes at fileUrl(name), in place of a built-in file of that name.
    void serveFile(const std::string& name, std::string bytes);
    void releaseStalled();
    std::size_t stalledCount() const;
    // Every token issued so far stops being accepted.
    void expireTokens() { store_->revokeAllTokens(); }
    void setLatestVersion(const std::string& version) { latestVersion_ = version; }
    // The version check's `result` as given (an empty array: no newer version), instead of
    // the newest release built from setLatestVersion.
    void setVersionResult(nlohmann::json result) { versionResult_ = std::move(result); }
    void setNewMessageCount(int count) { newMessageCount_ = count; }

    // Registers a member directly and logs them in; answers (member id, token).
    std::pair<std::string, std::string> seedMember(const std::string& openId,
                                                   const std::string& nickName = "");

    std::vector<ReceivedRequest> received(const std::string& path = "") const {
        return store_->requests(path);
    }
    BackendStore& store() { return *store_; }

  private:
    struct Call {
        ReceivedRequest request;
        std::optional<std::string> memberId;  // from a valid token
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    struct FaultRule {
        Fault fault;
        std::string path;
        int times;
    };
    using Handler = std::function<Reply(TestBackend&, const Call&)>;

    void route();
    Reply dispatch(const Call& call);
    std::optional<Fault> takeFault(const std::string& path, bool anyPathRules = true);
    std::optional<std::string> file(const std::string& name) const;
    void stallUntilReleased();

    static Reply ok(const nlohmann::json& result = nullptr, const std::string& message = "");
    static Reply refused(const std::string& message);
    static Reply expired();
    static const std::map<std::string, Handler>& handlers();
    static const std::map<std::string, std::vector<std::string>>& requiredFields();
    static bool needsLogin(const std::string& path);

    // The endpoints, grouped by what they touch.
    Reply addResult(const Call& call, const std::string& mode);
    Reply addSingleNoSign(const Call& call);
    Reply levelAndScore(const Call& call);
    Reply maxRightByLevel(const Call& call);
    Reply songList(const Call& call);
    Reply songMaxList(const Call& call);
    Reply studyData(const Call& call);
    Reply rhythmMaxList(const Call& call);
    Reply ranking(const std::string& mode);
    Reply rankingMySelf(const Call& call, const std::string& mode);
    Reply shareContent(const Call& call);
    Reply registerWx(const Call& call);
    Reply registerApple(const Call& call);
    Reply loginOAuth(const Call& call);
    Reply cacheData(const Call& call);
    Reply allRankingsMySelf(const Call& call);
    Reply lastTenSingle(const Call& call);
    Reply version();
    Reply feedbackAdd(const Call& call);
    Reply feedbackList(const Call& call);
    static std::string feedbackOwner(const Call& call);

    static constexpr std::chrono::seconds kReadTimeout{2};
    static constexpr int kThreads = 64;

    // Ranking rows of a mode: by total score and by number of results.
    nlohmann::json rankingRows(const std::string& mode, bool byCount) const;

    explicit TestBackend(std::unique_ptr<BackendStore> store);

    std::unique_ptr<BackendStore> store_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string latestVersion_ = "1.0.0";
    std::optional<nlohmann::json> versionResult_;
    int newMessageCount_ = 0;

    mutable std::mutex faultMutex_;
    std::condition_variable released_;
    std::vector<FaultRule> faults_;
    std::map<std::string, nlohmann::json> results_;
    std::map<std::string, std::string> files_;
    std::size_t stalled_ = 0;
    std::uint64_t releaseGeneration_ = 0;
    bool stopping_ = false;
};

}  // namespace backend

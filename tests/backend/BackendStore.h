#pragma once

#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace backend {

// One form field as it arrived.
using Field = std::pair<std::string, std::string>;

// What the test backend received: one request with its fields in the order they came.
struct ReceivedRequest {
    std::string path;                  // the endpoint, "/mvapi/stave/add"
    std::string rawPath;               // as the client wrote it, "/melvoraapi//mvapi/stave/add"
    std::optional<std::string> token;  // the "X-Access-Token" header, when sent
    std::vector<Field> fields;

    // The value of the first field of that name, when sent.
    std::optional<std::string> field(const std::string& name) const;
    std::vector<std::string> fieldNames() const;
};

struct Member {
    std::string id;
    std::string openId;
    std::string appleUserId;
    std::string nickName;
    std::string headImgUrl;
};

struct StoredResult {
    std::string id;
    std::string memberId;
    std::string mode;
    nlohmann::json fields;  // name -> value text
    std::string createDate;
};

// What a ranking needs of one result, read without the rest of its fields.
struct RankedResult {
    std::string memberId;
    std::string score;
    std::string level;
};

// The test backend's data in SQLite: requests, members, tokens, results and feedback.
// Safe to use from the server's threads and the test's thread at once.
class BackendStore {
  public:
    // ":memory:" or a file; refused, with the reason, when the file cannot be opened or is no
    // usable database.
    static Result<std::unique_ptr<BackendStore>> open(const std::filesystem::path& file);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    void logRequest(const ReceivedRequest& request);
    std::vector<ReceivedRequest> requests(const std::string& path) const;  // "" for all

    // The member with that open id or Apple id, made when new.
    Member registerMember(const Member& wanted);
    // loginType "1": oauthId is the open id; "2": the Apple user id.
    std::optional<Member> findMember(const std::string& loginType,
                                     const std::string& oauthId) const;
    std::optional<Member> memberById(const std::string& id) const;
    std::vector<Member> members() const;
    void renameMember(const std::string& id, const std::string& nickName);
    void deleteMember(const std::string& id);

    // 128 random bits from the system's generator, as hex: no token can be guessed from
    // another.
    std::string issueToken(const std::string& memberId);
    std::optional<std::string> memberOfToken(const std::string& token) const;
    void revokeToken(const std::string& token);
    void revokeAllTokens();

    // Stores a result and answers its id; an `id` of an earlier result of the same member
    // and mode updates that one.
    std::string addResult(const std::string& memberId, const std::string& mode,
                          const nlohmann::json& fields, const std::string& id = "");
    std::vector<StoredResult> results(const std::string& mode) const;
    std::vector<RankedResult> rankedResults(const std::string& mode, const char* scoreField,
                                            const char* levelField) const;

    void addFeedback(const std::string& machineCode, const std::string& content);
    std::vector<std::pair<std::string, std::string>> feedback(const std::string& machineCode) const;

  private:
    explicit BackendStore(sqlite3* db);
    void execute(const char* sql) const;
    static std::string now();

    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    std::uint64_t nextMember_ = 1;
};

}  // namespace backend

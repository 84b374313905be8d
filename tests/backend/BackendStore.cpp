/*
 * Keeps what a test backend receives and hands out in one SQLite database, so that a test can ask
 * afterwards what the client sent. open creates the tables and checks the file before a store
 * exists; from then on the public methods take the mutex for their whole use of the connection.
 * Rows are never removed: members and tokens are switched off by a flag. The numbering of members
 * and results relies on that, as new ids come from row counts. Apart from open, failed SQL is not
 * reported to the caller.
 */
#include "tests/backend/BackendStore.h"

#include "platform/store/Statement.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <ctime>

namespace backend {

namespace {

// Inserts leave out `seq`, so SQLite numbers the rows itself, and ordering by it gives the order
// of arrival. IF NOT EXISTS lets an existing file be opened again with its data kept. `has_token`
// tells a request without a token from one with an empty token.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS requests (seq INTEGER PRIMARY KEY, path TEXT, raw_path TEXT,
                                     has_token INTEGER, token TEXT, fields TEXT);
CREATE TABLE IF NOT EXISTS members (id TEXT PRIMARY KEY, open_id TEXT, apple_user_id TEXT,
                                    nick_name TEXT, head_img_url TEXT, deleted INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, member_id TEXT, valid INTEGER);
CREATE TABLE IF NOT EXISTS results (seq INTEGER PRIMARY KEY, id TEXT, member_id TEXT, mode TEXT,
                                    fields TEXT, create_date TEXT);
CREATE TABLE IF NOT EXISTS feedback (seq INTEGER PRIMARY KEY, machine_code TEXT, content TEXT,
                                     create_date TEXT);
)";

// Reads by position, so the order here must match both kMemberColumns and the fields of Member.
Member memberFrom(const store::Statement& row) {
    return {row.columnText(0), row.columnText(1), row.columnText(2), row.columnText(3),
            row.columnText(4)};
}

// Ends in a space because the callers append their WHERE directly.
constexpr const char* kMemberColumns =
    "SELECT id, open_id, apple_user_id, nick_name, head_img_url FROM members ";

}  // namespace

// Names can repeat in a form, so this searches from the front and leaves later values of the same
// name to be read from `fields`.
std::optional<std::string> ReceivedRequest::field(const std::string& name) const {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Repeated names stay in the list, in the order they came.
std::vector<std::string> ReceivedRequest::fieldNames() const {
    std::vector<std::string> names;
    for (const auto& field : fields) {
        names.push_back(field.first);
    }
    return names;
}

Result<std::unique_ptr<BackendStore>> BackendStore::open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // SQLite opens a file without reading it, so a file that is no database is noticed when the
    // schema runs. Both steps therefore share one error path.
    const int opened =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string reason;
    if (opened != SQLITE_OK || sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Copied into a string at once, because the message belongs to the connection that is
        // closed below.
        reason = sqlite3_errmsg(db);
    } else if (store::Statement check(db, "PRAGMA quick_check");
               !check.step() || check.columnText(0) != "ok") {
        reason = "the database is damaged";
    }
    if (!reason.empty()) {
        // Needed after a failed open too, since SQLite usually hands out a handle even then;
        // closing a null handle does nothing.
        sqlite3_close(db);
        return Failure{"cannot use " + file.string() + ": " + reason};
    }
    // make_unique cannot reach the private constructor. From here on the store owns the
    // connection.
    return std::unique_ptr<BackendStore>(new BackendStore(db));
}

// Continues the numbering of an existing file. Deleted members are counted as well, so their ids
// are not given out again: with three rows, one of them deleted, the next member is "m4". No lock
// is needed, as nobody else has the object yet.
BackendStore::BackendStore(sqlite3* db) : db_(db) {
    store::Statement count(db_, "SELECT COUNT(*) FROM members");
    if (count.step()) {
        nextMember_ = static_cast<std::uint64_t>(count.columnInt(0)) + 1;
    }
}

// Takes no lock, so other threads must be done with the store before it is destroyed.
BackendStore::~BackendStore() {
    sqlite3_close(db_);
}

// Does not lock; the caller must hold the mutex. The result code is dropped.
void BackendStore::execute(const char* sql) const {
    sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

// Local time, not UTC. localtime_r fills the caller's struct, while localtime would share one
// buffer between threads. tm_year counts from 1900 and tm_mon from 0, hence the additions.
std::string BackendStore::now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void BackendStore::logRequest(const ReceivedRequest& request) {
    std::lock_guard lock(mutex_);
    // An array of pairs rather than an object, which would lose the order and repeated names: a=1
    // and a=2 become [["a","1"],["a","2"]].
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& [name, value] : request.fields) {
        fields.push_back({name, value});
    }
    store::Statement insert(db_,
                            "INSERT INTO requests (path, raw_path, has_token, token, fields) "
                            "VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, request.path);
    insert.bind(2, request.rawPath);
    insert.bind(3, std::int64_t{request.token.has_value()});
    insert.bind(4, request.token.value_or(""));
    // A client can send bytes that are not UTF-8, on which dump would throw by default. `replace`
    // writes the replacement character instead, so such a value reads back changed.
    insert.bind(5, fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    insert.step();
}

std::vector<ReceivedRequest> BackendStore::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    store::Statement select(db_,
                            "SELECT path, raw_path, has_token, token, fields FROM requests "
                            "WHERE ? = '' OR path = ? ORDER BY seq");
    // The path is bound twice: the first use turns the filter off when it is empty, the second
    // compares it.
    select.bind(1, path);
    select.bind(2, path);
    std::vector<ReceivedRequest> out;
    while (select.step()) {
        ReceivedRequest request;
        request.path = select.columnText(0);
        request.rawPath = select.columnText(1);
        // Without the flag a missing token would come back as an empty one.
        if (select.columnInt(2) != 0) {
            request.token = select.columnText(3);
        }
        for (const auto& field : nlohmann::json::parse(select.columnText(4), nullptr, false)) {
            request.fields.emplace_back(field[0].get<std::string>(), field[1].get<std::string>());
        }
        out.push_back(std::move(request));
    }
    return out;
}

Member BackendStore::registerMember(const Member& wanted) {
    // Held over both the search and the insert, so two threads that register the same person at
    // once get one member, not two.
    std::lock_guard lock(mutex_);
    {
        // Missing ids are stored as empty text. The tests against '' keep two members without an
        // Apple id from being taken for the same one. Deleted members do not match, so registering
        // again after a deletion makes a new member with a new id.
        store::Statement find(db_, (std::string(kMemberColumns) +
                                    "WHERE deleted = 0 AND ((open_id = ? AND open_id != '') OR "
                                    "(apple_user_id = ? AND apple_user_id != ''))")
                                       .c_str());
        find.bind(1, wanted.openId);
        find.bind(2, wanted.appleUserId);
        if (find.step()) {
            // The stored member wins: a different nick name or picture in `wanted` is not taken
            // over.
            return memberFrom(find);
        }
    }
    Member member = wanted;
    // Replaces whatever id the caller had set. The counter is guarded by the mutex held here.
    member.id = fmt::format("m{}", nextMember_++);
    store::Statement insert(db_,
                            "INSERT INTO members (id, open_id, apple_user_id, nick_name, "
                            "head_img_url) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, member.id);
    insert.bind(2, member.openId);
    insert.bind(3, member.appleUserId);
    insert.bind(4, member.nickName);
    insert.bind(5, member.headImgUrl);
    insert.step();
    return member;
}

std::optional<Member> BackendStore::findMember(const std::string& loginType,
                                               const std::string& oauthId) const {
    // An empty id would match members that lack that kind of id, as it is stored as ''. Unknown
    // login types must stop here, since the query below treats all but "1" as Apple.
    if (oauthId.empty() || (loginType != "1" && loginType != "2")) {
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    // A column name cannot be bound as a parameter, so it is picked from two fixed texts; the id
    // from the request is bound.
    store::Statement find(db_, (std::string(kMemberColumns) + "WHERE deleted = 0 AND " +
                                (loginType == "1" ? "open_id = ?" : "apple_user_id = ?"))
                                   .c_str());
    find.bind(1, oauthId);
    if (!find.step()) {
        return std::nullopt;
    }
    return memberFrom(find);
}

std::optional<Member> BackendStore::memberById(const std::string& id) const {
    std::lock_guard lock(mutex_);
    store::Statement find(db_,
                          (std::string(kMemberColumns) + "WHERE deleted = 0 AND id = ?").c_str());
    find.bind(1, id);
    if (!find.step()) {
        return std::nullopt;
    }
    return memberFrom(find);
}

std::vector<Member> BackendStore::members() const {
    std::lock_guard lock(mutex_);
    // Ids are text and sort as such: "m10" comes before "m2".
    store::Statement all(db_,
                         (std::string(kMemberColumns) + "WHERE deleted = 0 ORDER BY id").c_str());
    std::vector<Member> out;
    while (all.step()) {
        out.push_back(memberFrom(all));
    }
    return out;
}

void BackendStore::renameMember(const std::string& id, const std::string& nickName) {
    std::lock_guard lock(mutex_);
    // An unknown id changes no row and goes unnoticed; a deleted member's row is still renamed.
    store::Statement update(db_, "UPDATE members SET nick_name = ? WHERE id = ?");
    update.bind(1, nickName);
    update.bind(2, id);
    update.step();
}

void BackendStore::deleteMember(const std::string& id) {
    std::lock_guard lock(mutex_);
    // The row stays, which keeps the count behind new member ids right and leaves the member's
    // results with a known owner.
    store::Statement update(db_, "UPDATE members SET deleted = 1 WHERE id = ?");
    update.bind(1, id);
    update.step();
    // memberOfToken does not look at the members table, so the tokens have to be ended here. Under
    // the same lock, no other thread sees the member gone and the tokens still valid.
    store::Statement revoke(db_, "UPDATE tokens SET valid = 0 WHERE member_id = ?");
    revoke.bind(1, id);
    revoke.step();
}

std::string BackendStore::issueToken(const std::string& memberId) {
    unsigned char bits[16];
    // Drawn before the lock is taken, so other threads do not wait for the generator.
    if (RAND_bytes(bits, sizeof bits) != 1) {
        return "";  // never accepted: memberOfToken finds no empty token
    }
    std::string token;
    for (const unsigned char byte : bits) {
        // The leading zero matters: byte 10 becomes "0a", and 16 bytes give 32 characters.
        token += fmt::format("{:02x}", byte);
    }
    std::lock_guard lock(mutex_);
    store::Statement insert(db_, "INSERT INTO tokens (token, member_id, valid) VALUES (?, ?, 1)");
    insert.bind(1, token);
    insert.bind(2, memberId);
    insert.step();
    return token;
}

std::optional<std::string> BackendStore::memberOfToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    // A revoked token keeps its row, so `valid` has to be tested as well.
    store::Statement find(db_, "SELECT member_id FROM tokens WHERE token = ? AND valid = 1");
    find.bind(1, token);
    if (!find.step()) {
        return std::nullopt;
    }
    return find.columnText(0);
}

void BackendStore::revokeToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    store::Statement update(db_, "UPDATE tokens SET valid = 0 WHERE token = ?");
    update.bind(1, token);
    update.step();
}

void BackendStore::revokeAllTokens() {
    std::lock_guard lock(mutex_);
    // execute does not lock and the mutex is not recursive, so the lock belongs here.
    execute("UPDATE tokens SET valid = 0");
}

std::string BackendStore::addResult(const std::string& memberId, const std::string& mode,
                                    const nlohmann::json& fields, const std::string& id) {
    std::lock_guard lock(mutex_);
    if (!id.empty()) {
        // Member and mode must match too, so a client that sends another member's result id cannot
        // overwrite that result. The creation date is left as it was.
        store::Statement update(db_,
                                "UPDATE results SET fields = ? WHERE id = ? AND member_id = ? "
                                "AND mode = ?");
        update.bind(1, fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        update.bind(2, id);
        update.bind(3, memberId);
        update.bind(4, mode);
        update.step();
        // Tells how many rows the last statement on this connection changed, so it must be read
        // before the lock is released. With 0, the given id is dropped and the result is stored as
        // a new one.
        if (sqlite3_changes(db_) > 0) {
            return id;
        }
    }
    // Works as a number because results are not removed and the lock covers both count and insert:
    // an empty table gives "r1", six rows give "r7".
    store::Statement count(db_, "SELECT COUNT(*) FROM results");
    const std::string newId = fmt::format("r{}", (count.step() ? count.columnInt(0) : 0) + 1);
    store::Statement insert(db_,
                            "INSERT INTO results (id, member_id, mode, fields, create_date) "
                            "VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, newId);
    insert.bind(2, memberId);
    insert.bind(3, mode);
    insert.bind(4, fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    insert.bind(5, now());
    insert.step();
    return newId;
}

std::vector<StoredResult> BackendStore::results(const std::string& mode) const {
    std::lock_guard lock(mutex_);
    store::Statement select(db_,
                            "SELECT id, member_id, mode, fields, create_date FROM results "
                            "WHERE mode = ? ORDER BY seq");
    select.bind(1, mode);
    std::vector<StoredResult> out;
    while (select.step()) {
        out.push_back({select.columnText(0), select.columnText(1), select.columnText(2),
                       nlohmann::json::parse(select.columnText(3), nullptr, false),
                       select.columnText(4)});
    }
    return out;
}

std::vector<RankedResult> BackendStore::rankedResults(const std::string& mode,
                                                      const char* scoreField,
                                                      const char* levelField) const {
    std::lock_guard lock(mutex_);
    // SQLite picks the two values out of the JSON, so the other fields are not parsed into objects
    // here. '$.' || ?2 builds the path, "$.score" for the field "score". The numbered parameters
    // keep the bind order independent of where they stand in the text.
    store::Statement select(db_,
                            "SELECT member_id, json_extract(fields, '$.' || ?2), "
                            "json_extract(fields, '$.' || ?3) FROM results WHERE mode = ?1 "
                            "ORDER BY seq");
    select.bind(1, mode);
    select.bind(2, std::string_view(scoreField));
    select.bind(3, std::string_view(levelField));
    std::vector<RankedResult> out;
    // One entry for each stored result, oldest first: a member with two results appears twice, and
    // sorting by score is left to the caller.
    while (select.step()) {
        out.push_back({select.columnText(0), select.columnText(1), select.columnText(2)});
    }
    return out;
}

void BackendStore::addFeedback(const std::string& machineCode, const std::string& content) {
    std::lock_guard lock(mutex_);
    store::Statement insert(db_,
                            "INSERT INTO feedback (machine_code, content, create_date) "
                            "VALUES (?, ?, ?)");
    insert.bind(1, machineCode);
    insert.bind(2, content);
    insert.bind(3, now());
    insert.step();
}

std::vector<std::pair<std::string, std::string>> BackendStore::feedback(
    const std::string& machineCode) const {
    std::lock_guard lock(mutex_);
    store::Statement select(db_,
                            "SELECT create_date, content FROM feedback WHERE machine_code = ? "
                            "ORDER BY seq");
    select.bind(1, machineCode);
    std::vector<std::pair<std::string, std::string>> out;
    while (select.step()) {
        // The date comes first in the pair, then the text. An unknown machine code gives an empty
        // list.
        out.emplace_back(select.columnText(0), select.columnText(1));
    }
    return out;
}

}  // namespace backend

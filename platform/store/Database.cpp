#include "platform/store/Database.h"

#include "platform/store/DataFolder.h"
#include "platform/store/Statement.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <system_error>

namespace store {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
    "NULL, value);"
    "CREATE TABLE IF NOT EXISTS savedata (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value);";

struct Attempt {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    std::string error;
};

bool isCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite reads pages lazily, so a damaged file would otherwise fail only later, in the
// middle of a write; the check reads them all now.
int checkReadable(sqlite3* db, std::string& error) {
    Statement check(db, "PRAGMA quick_check");
    if (!check.step()) {
        return sqlite3_errcode(db);
    }
    if (check.columnText(0) != "ok") {
        error = "integrity check failed: " + check.columnText(0);
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

Attempt tryOpen(const std::string& name, int flags) {
    Attempt attempt;
    attempt.code = sqlite3_open_v2(name.c_str(), &attempt.db, flags, nullptr);
    if (attempt.code == SQLITE_OK) {
        sqlite3_extended_result_codes(attempt.db, 1);
        sqlite3_busy_timeout(attempt.db, 2000);
        attempt.code = checkReadable(attempt.db, attempt.error);
    }
    if (attempt.code == SQLITE_OK) {
        attempt.code = sqlite3_exec(attempt.db, kSchema, nullptr, nullptr, nullptr);
    }
    if (attempt.code != SQLITE_OK) {
        if (attempt.error.empty()) {
            attempt.error =
                attempt.db != nullptr ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(attempt.code);
        }
        sqlite3_close(attempt.db);
        attempt.db = nullptr;
    }
    return attempt;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = file.string() + ".corrupt-" + stamp;
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = file.string() + ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    return aside;
}

// The journal belongs to the damaged file: left in place it would be replayed into the new one.
void moveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::rename(file.string() + suffix, aside.string() + suffix, ignored);
    }
}

}  // namespace

Database::Opened Database::open(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A folder that cannot be made shows as the open failure below.
    std::string folderError;
    DataFolder::ensure(file.parent_path(), folderError);

    Attempt attempt = tryOpen(file.string(), flags);
    std::string message;
    if (attempt.db == nullptr && isCorruption(attempt.code)) {
        const std::filesystem::path aside = asideName(file);
        moveAside(file, aside);
        message = "store: " + file.string() + " could not be read (" + attempt.error +
                  "); moved it to " + aside.string() + " and started a new database";
        attempt = tryOpen(file.string(), flags);
    }
    if (attempt.db != nullptr) {
        return {std::unique_ptr<Database>(new Database(attempt.db, true)), message};
    }

    const std::string reason = attempt.error;
    attempt = tryOpen(":memory:", flags);
    message = "store: cannot open " + file.string() + " (" + reason +
              "); settings are kept in memory for this run only";
    return {std::unique_ptr<Database>(new Database(attempt.db, false)), message};
}

Database::~Database() {
    sqlite3_close(db_);
}

bool Database::execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace store

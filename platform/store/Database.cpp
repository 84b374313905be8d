#include "platform/store/Database.h"

#include "platform/store/DataFolder.h"
#include "platform/store/Statement.h"
#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <system_error>
#include <vector>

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
    // With a write-ahead log a commit needs no flush to disk: a killed program still loses
    // nothing committed, and a write on a busy disk no longer stalls a frame for a second.
    // A file that cannot take the log (read-only) keeps its journal.
    if (attempt.code == SQLITE_OK) {
        sqlite3_exec(attempt.db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr,
                     nullptr, nullptr);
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

bool inWalMode(sqlite3* db) {
    Statement mode(db, "PRAGMA journal_mode");
    return mode.step() && mode.columnText(0) == "wal";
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

// The file holds the login, so it is made owner-only, and an older one is made so, whatever
// the folder's mode and the umask. SQLite gives its log and journal the database file's mode.
void makeOwnerOnly(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0) {
        ::fchmod(fd, status.st_mode & S_IRWXU);
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

// Keys of the damaged file, from the table and from its key index, which lie on other pages:
// a damaged page then costs only the rows on it.
std::vector<std::string> readableKeys(sqlite3* db, const char* table) {
    std::vector<std::string> keys;
    for (const std::string order : {"rowid", "key"}) {
        Statement select(db,
                         ("SELECT key FROM " + std::string(table) + " ORDER BY " + order).c_str());
        while (select.step()) {
            keys.push_back(select.columnText(0));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // The unsent results first: they exist nowhere else.
    std::stable_partition(keys.begin(), keys.end(), [](const std::string& key) {
        return key.find("NotSubmitList") != std::string::npos;
    });
    return keys;
}

// Copies every row of the damaged file that still reads into the new one; answers how many.
int salvageRows(const std::filesystem::path& damaged, sqlite3* into) {
    sqlite3* from = nullptr;
    if (sqlite3_open_v2(damaged.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(from);
        return 0;
    }
    int saved = 0;
    for (const char* table : {"savedata", "preferences"}) {
        const std::string name(table);
        for (const std::string& key : readableKeys(from, table)) {
            Statement select(from, ("SELECT kind, value FROM " + name + " WHERE key = ?1").c_str());
            select.bind(1, key);
            if (!select.step()) {
                continue;
            }
            Statement insert(
                into, ("INSERT OR REPLACE INTO " + name + " (key, kind, value) VALUES (?1, ?2, ?3)")
                          .c_str());
            insert.bind(1, key);
            insert.bind(2, select.columnInt(0));
            switch (select.columnType(1)) {
                case SQLITE_INTEGER:
                    insert.bind(3, select.columnInt(1));
                    break;
                case SQLITE_FLOAT:
                    insert.bind(3, select.columnDouble(1));
                    break;
                default:
                    insert.bind(3, select.columnText(1));
                    break;
            }
            insert.step();
            saved += insert.done() ? 1 : 0;
        }
    }
    sqlite3_close(from);
    return saved;
}

}  // namespace

Result<std::unique_ptr<Database>> Database::open(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A folder that cannot be made shows as the open failure below.
    std::string folderError;
    DataFolder::ensure(file.parent_path(), folderError);

    makeOwnerOnly(file);
    Attempt attempt = tryOpen(file.string(), flags);
    std::string message;
    if (attempt.db == nullptr && isCorruption(attempt.code)) {
        const std::filesystem::path aside = asideName(file);
        const std::string reason = attempt.error;
        moveAside(file, aside);
        makeOwnerOnly(file);
        attempt = tryOpen(file.string(), flags);
        const int saved = attempt.db != nullptr ? salvageRows(aside, attempt.db) : 0;
        message = "store: " + file.string() + " could not be read (" + reason + "); moved it to " +
                  aside.string() + " and started a new database with the " + std::to_string(saved) +
                  " entries that still read";
    }
    if (attempt.db != nullptr) {
        const bool readOnly = sqlite3_db_readonly(attempt.db, "main") == 1;
        if (readOnly) {
            message = "store: " + file.string() +
                      " is read-only; nothing changed in this run will be saved";
        }
        std::unique_ptr<Database> database(new Database(attempt.db, true, message));
        if (!readOnly && inWalMode(attempt.db)) {
            database->checkpointer_ = WalCheckpointer::start(attempt.db);
        }
        return database;
    }

    const std::string reason = attempt.error;
    attempt = tryOpen(":memory:", flags);
    if (attempt.db == nullptr) {
        return Failure{"store: cannot open " + file.string() + " (" + reason +
                       ") nor a database in memory (" + attempt.error + ")"};
    }
    message = "store: cannot open " + file.string() + " (" + reason +
              "); settings are kept in memory for this run only";
    return std::unique_ptr<Database>(new Database(attempt.db, false, message));
}

Database::Database(sqlite3* db, bool persistent, std::string notice)
    : db_(db), persistent_(persistent), notice_(std::move(notice)) {}

Database::~Database() {
    checkpointer_.reset();
    sqlite3_close(db_);
}

void Database::reportWriteFailure() {
    if (onWriteFailure_) {
        onWriteFailure_(sqlite3_errmsg(db_));
    }
}

bool Database::execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace store

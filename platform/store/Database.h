#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct sqlite3;

namespace store {

// The one SQLite database that holds the preferences and the save data, owner-only on disk.
// Opening never fails: a damaged file is moved aside and a new one started with every row
// that still reads, and when no file can be made at all the stores live in memory for this
// run; either case, and a file that opens read-only, comes back as a message.
class Database {
  public:
    struct Opened {
        std::unique_ptr<Database> database;
        std::string message;  // empty when the file opened as it was
    };

    static Opened open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return db_; }
    bool persistent() const { return persistent_; }

    // Statements of this program's own fixed text only; values go through Statement.
    bool execute(const char* sql);

    // Called with SQLite's reason whenever a write of the stores fails (a full or read-only
    // disk, the file locked by another program).
    using WriteFailure = std::function<void(const std::string& reason)>;
    void onWriteFailure(WriteFailure handler) { onWriteFailure_ = std::move(handler); }
    void reportWriteFailure();

  private:
    Database(sqlite3* db, bool persistent) : db_(db), persistent_(persistent) {}

    sqlite3* db_;
    bool persistent_;
    WriteFailure onWriteFailure_;
};

}  // namespace store

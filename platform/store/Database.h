#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Result.h"

struct sqlite3;

namespace store {

class WalCheckpointer;

// The one SQLite database that holds the preferences and the save data, owner-only on disk.
// A damaged file is moved aside and a new one started with every row that still reads, and
// when no file can be made at all the stores live in memory for this run; either case, and a
// file that opens read-only, is told by notice(). Opening fails only when not even a database
// in memory can be had.
class Database {
  public:
    static Result<std::unique_ptr<Database>> open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return db_; }
    // What opening had to do; empty when the file opened as it was.
    const std::string& notice() const { return notice_; }
    bool persistent() const { return persistent_; }

    // Statements of this program's own fixed text only; values go through Statement.
    bool execute(const char* sql);

    // Called with SQLite's reason whenever a write of the stores fails (a full or read-only
    // disk, the file locked by another program).
    using WriteFailure = std::function<void(const std::string& reason)>;
    void onWriteFailure(WriteFailure handler) { onWriteFailure_ = std::move(handler); }
    void reportWriteFailure();

  private:
    Database(sqlite3* db, bool persistent, std::string notice);

    sqlite3* db_;
    bool persistent_;
    std::string notice_;
    WriteFailure onWriteFailure_;
    // Copies the log into the file off the main thread; none for a file without a log.
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace store

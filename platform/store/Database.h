#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace store {

// The one SQLite database that holds the preferences and the save data. Opening never fails:
// an unreadable file is moved aside and a new one started, and when no file can be made at
// all the stores live in memory for this run; either case comes back as a message.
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

  private:
    Database(sqlite3* db, bool persistent) : db_(db), persistent_(persistent) {}

    sqlite3* db_;
    bool persistent_;
};

}  // namespace store

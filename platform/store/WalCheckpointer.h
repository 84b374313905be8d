#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace store {

// Copies the write-ahead log back into the database file on a thread of its own. SQLite's own
// checkpoint runs inside the commit that fills the log, and with its flushes to disk that commit
// could stall a frame for a tenth of a second on a busy disk; here a commit only appends to the
// log. "Applications might want to disable the automatic checkpoint and run periodic checkpoints
// in a separate thread" (SQLite, "Write-Ahead Logging", section 6). A killed program loses
// nothing either way: what was committed is in the log, and the next open replays it.
class WalCheckpointer {
  public:
    // Log pages that call for a checkpoint (SQLite's own default).
    static constexpr int kPages = 1000;

    // Takes over the checkpoints of `writer`, a connection in write-ahead-log mode; null when a
    // second connection to its file cannot be opened, and `writer` keeps its own checkpoints.
    static std::unique_ptr<WalCheckpointer> start(sqlite3* writer);
    // Stops the thread and gives `writer` its own checkpoints back.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  private:
    WalCheckpointer(sqlite3* writer, sqlite3* own);

    static int committed(void* self, sqlite3* db, const char* name, int pages);
    void run();

    sqlite3* writer_;
    sqlite3* own_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace store

#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

namespace store {

std::unique_ptr<WalCheckpointer> WalCheckpointer::start(sqlite3* writer) {
    const char* file = sqlite3_db_filename(writer, "main");
    if (file == nullptr || *file == '\0') {
        return nullptr;
    }
    sqlite3* own = nullptr;
    // The connection learns the file is in log mode only once it has read it.
    if (sqlite3_open_v2(file, &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(own, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(own);
        return nullptr;
    }
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(writer, own));
}

WalCheckpointer::WalCheckpointer(sqlite3* writer, sqlite3* own) : writer_(writer), own_(own) {
    // The hook replaces the automatic checkpoint, which is SQLite's own use of it.
    sqlite3_wal_hook(writer_, &WalCheckpointer::committed, this);
    thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(own_);
    sqlite3_wal_autocheckpoint(writer_, kPages);
}

// Called on the writer's thread after each commit with the pages now in the log.
int WalCheckpointer::committed(void* self, sqlite3*, const char*, int pages) {
    if (pages >= kPages) {
        auto* checkpointer = static_cast<WalCheckpointer*>(self);
        {
            std::lock_guard lock(checkpointer->mutex_);
            checkpointer->due_ = true;
        }
        checkpointer->wake_.notify_one();
    }
    return SQLITE_OK;
}

void WalCheckpointer::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_) {
            return;
        }
        due_ = false;
        lock.unlock();
        // A passive checkpoint never waits for the writer; what it cannot copy now waits for
        // the next commit's call.
        {
            int l = 0, c = 0;
            int rc = sqlite3_wal_checkpoint_v2(own_, "main", SQLITE_CHECKPOINT_PASSIVE, &l, &c);
            fprintf(stderr, "CK rc=%d %d %d\n", rc, l, c);
        }
        lock.lock();
    }
}

}  // namespace store

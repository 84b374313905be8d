/*
 * Wraps a SQLite statement from preparation to finalizing. Callers check that it was prepared,
 * bind values by index from 1, step, and read columns by index from 0 while a row is available.
 * There is no reset, so an instance serves one pass over its rows.
 */
#include "platform/store/Statement.h"

#include <sqlite3.h>

namespace store {

// The header spells this code as a plain number to avoid including sqlite3.h; the build stops here
// if the two differ.
static_assert(SQLITE_DONE == 101);

Statement::Statement(sqlite3* db, const char* sql) {
    if (db == nullptr || sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end after this call. The
    // explicit size means no terminator is needed.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
}

bool Statement::step() {
    if (stmt_ == nullptr) {
        // Any code other than SQLITE_DONE keeps done() false, so an unprepared statement is not
        // taken for an empty result.
        lastCode_ = SQLITE_MISUSE;
        return false;
    }
    lastCode_ = sqlite3_step(stmt_);
    return lastCode_ == SQLITE_ROW;
}

int Statement::columnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

std::int64_t Statement::columnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::columnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string Statement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The size is asked for after the text, because fetching the text may convert the value and
    // change its length. Using it also keeps embedded zero bytes.
    const int size = sqlite3_column_bytes(stmt_, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

}  // namespace store

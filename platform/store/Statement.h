#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// One prepared statement. Values always go in through bound parameters, so keys and texts
// of any content never become part of the SQL.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return stmt_ != nullptr; }
    void bind(int index, std::string_view text);
    void bind(int index, std::int64_t value);
    void bind(int index, double value);

    // True while a row is available; check done() afterwards to tell the end from an error.
    bool step();
    bool done() const { return lastCode_ == kDone; }

    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

  private:
    static constexpr int kDone = 101;  // SQLITE_DONE
    sqlite3_stmt* stmt_ = nullptr;
    int lastCode_ = 0;
};

}  // namespace store

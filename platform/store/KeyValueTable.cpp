/*
 * Reads and writes typed rows of one table, picked at construction by choosing a set of SQL
 * strings. Each call builds its own statement on the shared database handle. put() and remove()
 * both go through write(), which reports a failure to the database, and tryWrite(), which runs the
 * SQL. apply() loops over the same write() inside a transaction, so a batch takes effect whole or
 * not at all.
 */
#include "platform/store/KeyValueTable.h"

#include "platform/store/Database.h"
#include "platform/store/Statement.h"

namespace store {

namespace {

struct TableSql {
    const char* select;
    const char* upsert;
    const char* remove;
    const char* keys;
};

// The table names are fixed here; nothing from outside is ever spliced into the SQL.
constexpr TableSql kPreferences{
    "SELECT kind, value FROM preferences WHERE key = ?1",
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT(key) DO "
    "UPDATE SET kind = excluded.kind, value = excluded.value",
    "DELETE FROM preferences WHERE key = ?1", "SELECT key FROM preferences"};
constexpr TableSql kSaveData{
    "SELECT kind, value FROM savedata WHERE key = ?1",
    "INSERT INTO savedata (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT(key) DO "
    "UPDATE SET kind = excluded.kind, value = excluded.value",
    "DELETE FROM savedata WHERE key = ?1", "SELECT key FROM savedata"};

// Guards the cast in get(): a kind outside Int to Json makes the row read as missing. A kind added
// to the enumeration must lie between these two, or the range has to grow.
bool validKind(std::int64_t kind) {
    return kind >= static_cast<int>(StoredValue::Kind::Int) &&
           kind <= static_cast<int>(StoredValue::Kind::Json);
}

}  // namespace

KeyValueTable::KeyValueTable(Database& database, Name table) : database_(database) {
    const TableSql& sql = table == Name::Preferences ? kPreferences : kSaveData;
    selectSql_ = sql.select;
    upsertSql_ = sql.upsert;
    deleteSql_ = sql.remove;
    keysSql_ = sql.keys;
}

std::vector<std::string> KeyValueTable::keys() const {
    Statement select(database_.handle(), keysSql_);
    std::vector<std::string> out;
    while (select.step()) {
        out.push_back(select.columnText(0));
    }
    return out;
}

std::optional<StoredValue> KeyValueTable::get(const std::string& key) const {
    Statement select(database_.handle(), selectSql_);
    select.bind(1, key);
    // The order matters: there are columns to read only after step() has found a row.
    if (!select.step() || !validKind(select.columnInt(0))) {
        return std::nullopt;
    }
    StoredValue value;
    value.kind = static_cast<StoredValue::Kind>(select.columnInt(0));
    switch (value.kind) {
        case StoredValue::Kind::Int:
        case StoredValue::Kind::Bool:
            value.integer = select.columnInt(1);
            break;
        case StoredValue::Kind::Float:
            value.real = select.columnDouble(1);
            break;
        case StoredValue::Kind::Text:
        case StoredValue::Kind::Json:
            value.text = select.columnText(1);
            break;
    }
    return value;
}

// Goes through get(), so a row with an unknown kind counts as absent here although keys() still
// lists it.
bool KeyValueTable::has(const std::string& key) const {
    return get(key).has_value();
}

bool KeyValueTable::put(const std::string& key, const StoredValue& value) {
    return write(key, value);
}

bool KeyValueTable::remove(const std::string& key) {
    return write(key, std::nullopt);
}

bool KeyValueTable::write(const std::string& key, const std::optional<StoredValue>& value) {
    const bool written = tryWrite(key, value);
    if (!written) {
        database_.reportWriteFailure();
    }
    return written;
}

// An empty optional means delete, which lets one map carry both sorts of change through apply().
bool KeyValueTable::tryWrite(const std::string& key, const std::optional<StoredValue>& value) {
    if (!value) {
        Statement remove(database_.handle(), deleteSql_);
        remove.bind(1, key);
        remove.step();
        return remove.done();
    }
    Statement upsert(database_.handle(), upsertSql_);
    upsert.bind(1, key);
    upsert.bind(2, static_cast<std::int64_t>(value->kind));
    switch (value->kind) {
        case StoredValue::Kind::Int:
        case StoredValue::Kind::Bool:
            upsert.bind(3, value->integer);
            break;
        case StoredValue::Kind::Float:
            upsert.bind(3, value->real);
            break;
        case StoredValue::Kind::Text:
        case StoredValue::Kind::Json:
            upsert.bind(3, value->text);
            break;
    }
    upsert.step();
    return upsert.done();
}

bool KeyValueTable::apply(const std::map<std::string, std::optional<StoredValue>>& changes) {
    // IMMEDIATE takes the write lock up front, so a competing writer shows here, before any row
    // has changed. SQLite does not nest BEGIN: a call while a transaction is open on this handle
    // fails.
    if (!database_.execute("BEGIN IMMEDIATE")) {
        database_.reportWriteFailure();
        return false;
    }
    for (const auto& [key, value] : changes) {
        if (!write(key, value)) {
            // write() has already reported the reason. With changes a, b and c and a failure at b,
            // this undoes a, and c is not tried.
            database_.execute("ROLLBACK");
            return false;
        }
    }
    if (!database_.execute("COMMIT")) {
        // Reported before the ROLLBACK, which would replace the message SQLite holds. A COMMIT
        // refused because the database is busy leaves the transaction open, so it has to be ended
        // here.
        database_.reportWriteFailure();
        database_.execute("ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace store

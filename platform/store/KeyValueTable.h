#pragma once

#include "platform/store/StoredValue.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace store {

class Database;

// Typed values under opaque text keys in one table of the database.
class KeyValueTable {
  public:
    enum class Name { Preferences, SaveData };

    KeyValueTable(Database& database, Name table);

    std::optional<StoredValue> get(const std::string& key) const;
    bool has(const std::string& key) const;
    bool put(const std::string& key, const StoredValue& value);
    bool remove(const std::string& key);
    // Every stored key, in no particular order.
    std::vector<std::string> keys() const;

    // Puts (a value) and removes (no value) applied together in one transaction.
    bool apply(const std::map<std::string, std::optional<StoredValue>>& changes);

  private:
    bool write(const std::string& key, const std::optional<StoredValue>& value);
    bool tryWrite(const std::string& key, const std::optional<StoredValue>& value);

    Database& database_;
    const char* selectSql_;
    const char* upsertSql_;
    const char* deleteSql_;
    const char* keysSql_;
};

}  // namespace store

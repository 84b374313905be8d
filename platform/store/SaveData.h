#pragma once

#include "platform/store/KeyValueTable.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace store {

// Typed save data under text keys: ints, bools, texts, and JSON values for records and lists
// of records. Every write is its own transaction and is on disk when the call returns.
// Main thread only; the database must outlive the store.
class SaveData {
  public:
    explicit SaveData(Database& database);

    bool setInt(const std::string& key, int value);
    bool setBool(const std::string& key, bool value);
    bool setString(const std::string& key, const std::string& value);
    bool setJson(const std::string& key, const nlohmann::json& value);
    // JSON the caller already holds as text (a value it read with getJsonText and changed),
    // stored as it is.
    bool setJsonText(const std::string& key, const std::string& text);

    // A missing key, or one written with another type, answers the given default.
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    nlohmann::json getJson(const std::string& key, const nlohmann::json& fallback = {}) const;
    // The JSON text as stored, for a caller that keeps a parsed copy and parses again only
    // when the text changed; nothing when the key is missing or holds another type.
    std::optional<std::string> getJsonText(const std::string& key) const;

    // A record (or list of records) with nlohmann's from_json; nothing when the key is
    // missing, holds another type, or its JSON does not have the record's shape.
    template <class T>
    std::optional<T> getAs(const std::string& key) const {
        const nlohmann::json value = getJson(key, nullptr);
        if (value.is_null()) {
            return std::nullopt;
        }
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

    bool hasKey(const std::string& key) const;
    bool deleteKey(const std::string& key);
    // Every stored key, in no particular order.
    std::vector<std::string> keys() const { return table_.keys(); }

  private:
    KeyValueTable table_;
};

}  // namespace store

#pragma once

#include "platform/store/KeyValueTable.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace store {

// Key-value preferences of int, float and text. Writes are seen by reads at once and reach
// the database together, in one transaction, at save(); the destructor saves what is left.
// Main thread only; the database must outlive the store.
class Preferences {
  public:
    explicit Preferences(Database& database);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // A missing key, or one written with another type, answers the given default.
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    // Every key that holds a value, the unsaved writes included.
    std::vector<std::string> keys() const;

    // False when the database refused the writes; they stay pending for the next save.
    bool save();

  private:
    std::optional<StoredValue> lookup(const std::string& key) const;

    KeyValueTable table_;
    std::map<std::string, std::optional<StoredValue>> pending_;
};

}  // namespace store

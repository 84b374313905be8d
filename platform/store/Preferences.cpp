/*
 * Lays a map of unsaved changes over the preferences table. A key absent from the map falls
 * through to the table, one with a value hides the stored row, and one with an empty optional
 * marks a deletion. Setters touch only the map; save() hands it whole to the table and empties it
 * once the table has accepted it.
 */
#include "platform/store/Preferences.h"

#include <set>

namespace store {

Preferences::Preferences(Database& database) : table_(database, KeyValueTable::Name::Preferences) {}

Preferences::~Preferences() {
    // The result is dropped here, but a refused write still reaches the database's failure
    // handler.
    save();
}

void Preferences::setInt(const std::string& key, int value) {
    pending_[key] = StoredValue::ofInt(value);
}

void Preferences::setFloat(const std::string& key, float value) {
    pending_[key] = StoredValue::ofFloat(value);
}

void Preferences::setString(const std::string& key, const std::string& value) {
    pending_[key] = StoredValue::ofText(value);
}

std::optional<StoredValue> Preferences::lookup(const std::string& key) const {
    if (auto change = pending_.find(key); change != pending_.end()) {
        // An empty optional is returned as it is: a deleted key must not fall back to the row
        // still in the table.
        return change->second;
    }
    return table_.get(key);
}

int Preferences::getInt(const std::string& key, int fallback) const {
    const auto value = lookup(key);
    return value ? value->asInt().value_or(fallback) : fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    const auto value = lookup(key);
    return value ? value->asFloat().value_or(fallback) : fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    const auto value = lookup(key);
    return value ? value->asText().value_or(fallback) : fallback;
}

bool Preferences::hasKey(const std::string& key) const {
    return lookup(key).has_value();
}

void Preferences::deleteKey(const std::string& key) {
    // Erasing the entry instead would bring the stored row back into view and leave it there at
    // save().
    pending_[key] = std::nullopt;
}

std::vector<std::string> Preferences::keys() const {
    std::set<std::string> all;
    for (const std::string& key : table_.keys()) {
        all.insert(key);
    }
    // With a and b stored, b deleted and c set, the answer is a and c, sorted by the set.
    for (const auto& [key, value] : pending_) {
        if (value) {
            all.insert(key);
        } else {
            all.erase(key);
        }
    }
    return {all.begin(), all.end()};
}

bool Preferences::save() {
    if (pending_.empty()) {
        return true;
    }
    if (!table_.apply(pending_)) {
        return false;
    }
    pending_.clear();
    return true;
}

}  // namespace store

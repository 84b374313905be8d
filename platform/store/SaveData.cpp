/*
 * Wraps the save data table in typed calls with no buffer of its own: a setter builds a tagged
 * value and hands it straight to put(), whose result goes back to the caller. Getters fetch the
 * row and let the value judge whether it fits the type asked for. JSON is kept as text under its
 * own kind and parsed anew at each getJson().
 */
#include "platform/store/SaveData.h"

namespace store {

SaveData::SaveData(Database& database) : table_(database, KeyValueTable::Name::SaveData) {}

bool SaveData::setInt(const std::string& key, int value) {
    return table_.put(key, StoredValue::ofInt(value));
}

bool SaveData::setBool(const std::string& key, bool value) {
    return table_.put(key, StoredValue::ofBool(value));
}

bool SaveData::setString(const std::string& key, const std::string& value) {
    return table_.put(key, StoredValue::ofText(value));
}

bool SaveData::setJson(const std::string& key, const nlohmann::json& value) {
    // Replacing bad UTF-8 keeps dump() from throwing on texts that came from outside.
    return table_.put(key, StoredValue::ofJson(value.dump(
                               -1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

// The text is not parsed here, so malformed JSON is accepted and shows only later, when getJson()
// answers the fallback.
bool SaveData::setJsonText(const std::string& key, const std::string& text) {
    return table_.put(key, StoredValue::ofJson(text));
}

int SaveData::getInt(const std::string& key, int fallback) const {
    const auto value = table_.get(key);
    // The outer fallback covers a missing key, the inner one a value that does not read as an int.
    return value ? value->asInt().value_or(fallback) : fallback;
}

bool SaveData::getBool(const std::string& key, bool fallback) const {
    const auto value = table_.get(key);
    return value ? value->asBool().value_or(fallback) : fallback;
}

std::string SaveData::getString(const std::string& key, const std::string& fallback) const {
    const auto value = table_.get(key);
    return value ? value->asText().value_or(fallback) : fallback;
}

nlohmann::json SaveData::getJson(const std::string& key, const nlohmann::json& fallback) const {
    const auto text = getJsonText(key);
    if (!text) {
        return fallback;
    }
    // With exceptions off, text that does not parse gives a discarded value. A stored JSON null
    // does parse, so it comes back as null and not as the fallback.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    return parsed.is_discarded() ? fallback : parsed;
}

std::optional<std::string> SaveData::getJsonText(const std::string& key) const {
    auto value = table_.get(key);
    // Only the Json kind passes: a text stored with setString() is refused even if it would parse
    // as JSON.
    if (!value || value->kind != StoredValue::Kind::Json) {
        return std::nullopt;
    }
    return std::move(value->text);
}

bool SaveData::hasKey(const std::string& key) const {
    return table_.has(key);
}

bool SaveData::deleteKey(const std::string& key) {
    return table_.remove(key);
}

}  // namespace store

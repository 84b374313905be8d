#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {
class SaveData;
}

// A JSON array under one save-data key, kept in memory as the stored text of each element
// with the element's uuid and member. A change writes the kept elements' texts joined again,
// so a long list is neither parsed nor printed whole for it, and an element this build cannot
// read is written back as it was stored. The stored text is read again at every refresh and
// split only when it changed since this list last read or wrote it; the elements are then
// parsed for their uuid and member a slice at a time (index) or all at once when needed.
class StoredList {
  public:
    struct Entry {
        std::string text;
        // "" when the element has none or does not read as JSON.
        std::string uuid;
        std::string member;
    };

    explicit StoredList(std::string key) : key_(std::move(key)) {}

    // Reads the stored text when it changed; false when the key is missing (the list is then
    // empty). A value that is no array reads as an empty list.
    bool refresh(const store::SaveData& save);
    // Parses up to `count` more elements for their uuid and member; true once all are.
    bool index(std::size_t count);
    const std::vector<Entry>& entries();
    const Entry* find(const std::string& uuid);

    // Each writes the whole list in one store write and answers whether it succeeded; the
    // list in memory follows the change either way, and is read again should the write have
    // left the store as it was.
    bool append(store::SaveData& save, const nlohmann::json& element);
    bool removeIf(store::SaveData& save, const std::function<bool(const Entry&)>& drop);

    // The texts of a JSON array's elements, split at the commas outside strings and brackets;
    // none when the text is no array. The elements themselves are checked when parsed.
    static std::optional<std::vector<std::string_view>> splitArray(std::string_view text);

  private:
    bool write(store::SaveData& save);

    std::string key_;
    std::string text_;
    std::vector<Entry> entries_;
    // Elements before this one have their uuid and member read.
    std::size_t indexed_ = 0;
};

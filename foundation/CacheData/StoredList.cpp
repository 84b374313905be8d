/*
 * Reads, splits and rewrites a JSON array while keeping each element as its stored text. refresh
 * compares the stored text with the copy in text_ and splits it only on a difference; index then
 * parses elements from the front, and indexed_ marks how far it got. append and removeIf finish
 * that indexing first, change entries_, and hand over to write, which joins the texts again.
 */
#include "foundation/CacheData/StoredList.h"

#include "platform/store/SaveData.h"

namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string textMember(const nlohmann::json& element, const char* name) {
    const auto found = element.is_object() ? element.find(name) : element.end();
    return found != element.end() && found->is_string() ? found->get<std::string>() : "";
}

void readIdentity(StoredList::Entry& entry) {
    // Parsing with exceptions off yields a discarded value for bad text; it is no object, so both
    // members come back empty instead of throwing.
    const nlohmann::json element = nlohmann::json::parse(entry.text, nullptr, false);
    entry.uuid = textMember(element, "uuid");
    entry.member = textMember(element, "memberId");
}

}  // namespace

std::optional<std::vector<std::string_view>> StoredList::splitArray(std::string_view text) {
    const std::string_view array = trimmed(text);
    if (array.size() < 2 || array.front() != '[' || array.back() != ']') {
        return std::nullopt;
    }
    const std::string_view inside = array.substr(1, array.size() - 2);
    std::vector<std::string_view> elements;
    if (trimmed(inside).empty()) {
        return elements;
    }
    // Only a comma at depth 0 and outside a string separates elements: [1,{"a":[2,3]}] gives 1 and
    // {"a":[2,3]}, as the comma between 2 and 3 is met at depth 2.
    int depth = 0;
    bool inString = false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < inside.size(); ++at) {
        const char c = inside[at];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string.
                ++at;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 0) {
            elements.push_back(trimmed(inside.substr(start, at - start)));
            start = at + 1;
        }
        // A closing bracket without an opener means the outer pair did not enclose one array, as
        // in [1],[2].
        if (depth < 0) {
            return std::nullopt;
        }
    }
    if (inString || depth != 0) {
        return std::nullopt;
    }
    // The last element has no comma after it, so it is added here.
    elements.push_back(trimmed(inside.substr(start)));
    return elements;
}

bool StoredList::refresh(const store::SaveData& save) {
    std::optional<std::string> text = save.getJsonText(key_);
    if (!text) {
        text_.clear();
        entries_.clear();
        return false;
    }
    if (*text == text_) {
        return true;
    }
    text_ = std::move(*text);
    entries_.clear();
    indexed_ = 0;
    // Text that is no array leaves the entries empty, and the next write replaces it.
    if (const auto elements = splitArray(text_)) {
        entries_.reserve(elements->size());
        for (std::string_view element : *elements) {
            entries_.push_back({std::string(element), "", ""});
        }
    }
    return true;
}

bool StoredList::index(std::size_t count) {
    for (; count > 0 && indexed_ < entries_.size(); --count, ++indexed_) {
        readIdentity(entries_[indexed_]);
    }
    return indexed_ == entries_.size();
}

const std::vector<StoredList::Entry>& StoredList::entries() {
    index(entries_.size());
    return entries_;
}

// The pointer aims into entries_, so a later refresh, append or removeIf can invalidate it.
const StoredList::Entry* StoredList::find(const std::string& uuid) {
    for (const Entry& entry : entries()) {
        if (entry.uuid == uuid) {
            return &entry;
        }
    }
    return nullptr;
}

bool StoredList::append(store::SaveData& save, const nlohmann::json& element) {
    // The new entry arrives already read, so all before it must be read too, or indexed_ would
    // count the wrong elements.
    index(entries_.size());
    // Invalid UTF-8 is replaced rather than thrown on.
    Entry entry{element.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "", ""};
    readIdentity(entry);
    entries_.push_back(std::move(entry));
    ++indexed_;
    return write(save);
}

bool StoredList::removeIf(store::SaveData& save, const std::function<bool(const Entry&)>& drop) {
    // drop may test uuid or member, which are blank until indexed.
    index(entries_.size());
    std::erase_if(entries_, drop);
    indexed_ = entries_.size();
    return write(save);
}

bool StoredList::write(store::SaveData& save) {
    // Two brackets plus a comma per entry, one more than needed, so the joining does not
    // reallocate.
    std::size_t size = 2;
    for (const Entry& entry : entries_) {
        size += entry.text.size() + 1;
    }
    std::string text;
    text.reserve(size);
    text += '[';
    for (std::size_t at = 0; at < entries_.size(); ++at) {
        if (at > 0) {
            text += ',';
        }
        text += entries_[at].text;
    }
    text += ']';
    // Set before the store is written: after a success the next refresh finds equal text and skips
    // the split, and after a write that changed nothing it finds a difference and reads the store
    // again.
    text_ = std::move(text);
    return save.setJsonText(key_, text_);
}

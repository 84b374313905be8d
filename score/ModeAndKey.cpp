/*
 * Turns the four-field text into a checked ModeAndKey and back again. Parse splits at the bars and
 * gives up at the first check that fails, ParseOrDefault then falls back to the member defaults,
 * and ToString joins the fields in the order Parse expects them.
 */
#include "score/ModeAndKey.h"

#include <cctype>
#include <vector>

#include "foundation/Util/NumberText.h"

namespace {

// Empty parts are kept, so the count is one more than the bars: "01||0|0" gives four fields and
// fails at the empty key, while an empty text gives one field and fails the count.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> out;
    while (true) {
        const size_t bar = text.find('|');
        out.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos)
            return out;
        text.remove_prefix(bar + 1);
    }
}

bool ValidMode(std::string_view mode) {
    return mode.size() == 2 && std::isdigit(static_cast<unsigned char>(mode[0])) &&
           std::isdigit(static_cast<unsigned char>(mode[1]));
}

bool ValidKey(std::string_view key) {
    if (key.empty() || key.size() > 2 || key[0] < 'A' || key[0] > 'G')
        return false;
    return key.size() == 1 || key[1] == '#' || key[1] == '$';
}

}  // namespace

std::optional<ModeAndKey> ModeAndKey::Parse(std::string_view text) {
    const auto fields = Split(text);
    if (fields.size() != 4 || !ValidMode(fields[0]) || !ValidKey(fields[1]))
        return std::nullopt;
    const auto step = NumberText::ParseInt(fields[2]);
    const auto fifths = NumberText::ParseInt(fields[3]);
    if (!step || *step < 0 || *step > 6 || !fifths || *fifths < -7 || *fifths > 7)
        return std::nullopt;
    // The fields are views into the caller's text, so mode and key are copied into strings of
    // their own.
    return ModeAndKey{std::string(fields[0]), std::string(fields[1]), *step, *fifths};
}

ModeAndKey ModeAndKey::ParseOrDefault(std::string_view text) {
    return Parse(text).value_or(ModeAndKey{});
}

std::string ModeAndKey::ToString() const {
    return mode + "|" + key + "|" + std::to_string(keySH) + "|" + std::to_string(keyScale);
}

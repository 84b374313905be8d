/*
 * Turns the rows of a JSON array into display texts, one bean per row. FromRow reads each member
 * through memberText, which reduces strings and numbers to one optional text, so the later steps
 * deal with a single form. Play time and hit rate have their own rules, and what cannot be shown
 * falls back to a placeholder instead of failing the row.
 */
#include "foundation/Bean/ProfileTop10Bean.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr const char* kNoValue = "--";

// A member as display text: texts as they are, numbers in decimal; nothing when the member
// is missing, null or of another kind.
std::optional<std::string> memberText(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    if (found == row.end()) {
        return std::nullopt;
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    // Integers are taken first because is_number is true for them as well and would format them
    // through a double.
    if (found->is_number_integer()) {
        return std::to_string(found->get<long long>());
    }
    if (found->is_number()) {
        // Seven significant digits without trailing zeros: 12.50 becomes "12.5" and 3.0 becomes
        // "3".
        return fmt::format("{:.7g}", found->get<double>());
    }
    return std::nullopt;
}

std::optional<int> strictInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12a" is refused, as is a number outside the int range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string grouped(long long value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: "1234567" gets one at
        // i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

std::string withSuffix(const std::optional<std::string>& text, const char* suffix) {
    // The placeholder stands without the suffix.
    return text ? *text + suffix : kNoValue;
}

}  // namespace

std::vector<ProfileTop10Bean> ProfileTop10Bean::GetProfileTop10PO(const nlohmann::json& rows,
                                                                  const LocalDateTime& today) {
    std::vector<ProfileTop10Bean> out;
    if (!rows.is_array()) {
        return out;
    }
    for (const nlohmann::json& row : rows) {
        // A row that is not an object still yields a bean, built from an empty object, so the
        // output keeps one entry per input row.
        out.push_back(FromRow(row.is_object() ? row : nlohmann::json::object(), today));
    }
    return out;
}

ProfileTop10Bean ProfileTop10Bean::FromRow(const nlohmann::json& row, const LocalDateTime& today) {
    ProfileTop10Bean bean;
    bean.playTime_ = PlayTimeText(row, today);
    bean.level_ = memberText(row, "level").value_or(kNoValue);
    bean.rightNote_ = withSuffix(memberText(row, "rightNote"), "个");
    bean.combo_ = memberText(row, "combo").value_or(kNoValue);
    bean.rightRate_ = RightRateText(row);
    bean.score_ = withSuffix(memberText(row, "score"), "分");
    return bean;
}

std::string ProfileTop10Bean::PlayTimeText(const nlohmann::json& row, const LocalDateTime& today) {
    const auto text = memberText(row, "createDate");
    if (!text) {
        return kNoValue;
    }
    const auto played = LocalDateTime::Parse(*text);
    if (!played) {
        return kNoValue;
    }
    // The same day gives "09:05"; any other day gives the form "7日09时", which carries no month.
    if (played->SameDay(today)) {
        return fmt::format("{:02}:{:02}", played->Hour(), played->Minute());
    }
    return fmt::format("{}日{:02}时", played->Day(), played->Hour());
}

std::string ProfileTop10Bean::RightRateText(const nlohmann::json& row) {
    const auto rightText = memberText(row, "rightNote");
    // A missing or zero count answers before errorNote is looked at, so this case shows "0%" and
    // not the placeholder.
    if (!rightText || *rightText == "0") {
        return "0%";
    }
    const auto errorText = memberText(row, "errorNote");
    if (!errorText) {
        return kNoValue;
    }
    const auto right = strictInt(*rightText);
    const auto error = strictInt(*errorText);
    // Summed as long long so that two large int counts cannot overflow; the sum must be positive
    // before it divides.
    const long long sum = static_cast<long long>(right.value_or(0)) + error.value_or(0);
    if (!right || !error || sum <= 0) {
        return kNoValue;
    }
    // With 2 right and 1 wrong this is 2 / 3 * 100 = 66.67, shown as "67%".
    const float rate = static_cast<float>(*right) / static_cast<float>(sum) * 100.0f;
    return grouped(std::lround(rate)) + "%";
}

/*
 * Converts between clock readings, date texts and LocalDateTime values. Parse walks the text with
 * one position that its two small readers advance only on success, and checks the calendar ranges
 * once the fields are read.
 */
#include "foundation/Bean/LocalDateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace {

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    // The table is indexed without a check, so month must already be 1 to 12.
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

// Reads exactly `digits` decimal digits at `at`, moving past them.
bool readNumber(std::string_view text, std::size_t& at, std::size_t digits, int& value) {
    if (at + digits > text.size()) {
        return false;
    }
    const char* first = text.data() + at;
    const char* last = first + digits;
    // The digits are checked by hand because from_chars would take a minus sign and would stop
    // quietly at a non-digit, reading "1a" as 1.
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    std::from_chars(first, last, value);
    at += digits;
    return true;
}

bool readSeparator(std::string_view text, std::size_t& at, std::string_view allowed) {
    if (at >= text.size() || allowed.find(text[at]) == std::string_view::npos) {
        return false;
    }
    ++at;
    return true;
}

}  // namespace

LocalDateTime::LocalDateTime(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

LocalDateTime LocalDateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    LocalDateTime value;
    std::size_t at = 0;
    if (!readNumber(text, at, 4, value.year_) || !readSeparator(text, at, "/-")) {
        return std::nullopt;
    }
    // The second date separator must repeat the first: "2024/03-05" is refused.
    const char dateSeparator = text[at - 1];
    if (!readNumber(text, at, 2, value.month_) || at >= text.size() || text[at] != dateSeparator ||
        !readNumber(text, ++at, 2, value.day_) || !readSeparator(text, at, " T") ||
        !readNumber(text, at, 2, value.hour_) || !readSeparator(text, at, ":") ||
        !readNumber(text, at, 2, value.minute_)) {
        return std::nullopt;
    }
    // Text that ends after the minutes leaves the seconds at their default 0; once anything
    // follows, it must be a colon and two digits.
    if (at < text.size() &&
        (!readSeparator(text, at, ":") || !readNumber(text, at, 2, value.second_))) {
        return std::nullopt;
    }
    // The month range is tested before daysInMonth uses it as an index. The readers accept digits
    // only, so the time fields need just an upper bound.
    if (at != text.size() || value.year_ < 1 || value.month_ < 1 || value.month_ > 12 ||
        value.day_ < 1 || value.day_ > daysInMonth(value.year_, value.month_) || value.hour_ > 23 ||
        value.minute_ > 59 || value.second_ > 59) {
        return std::nullopt;
    }
    return value;
}

std::string LocalDateTime::ToText() const {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year_, month_, day_, hour_, minute_,
                       second_);
}

bool LocalDateTime::SameDay(const LocalDateTime& other) const {
    return year_ == other.year_ && month_ == other.month_ && day_ == other.day_;
}

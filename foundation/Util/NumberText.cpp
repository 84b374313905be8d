/*
 * Parses and rounds numbers with from_chars and to_chars, which ignore the locale, so the decimal
 * separator is a point on every device. Rounding works on decimal digits held as text, not on the
 * binary value.
 */
#include "foundation/Util/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The ptr test refuses trailing text such as "1.5x"; isfinite is needed because from_chars
    // accepts "inf" and "nan".
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> NumberText::ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text, a leading space or plus sign, and values outside int all fail here.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

float NumberText::RoundHalfAwayFromZero(float value, int decimals) {
    if (!std::isfinite(value) || decimals < 0) {
        return value;
    }
    // The shortest fixed text that reads back as the same float: the decimal value to round.
    char buffer[128];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) {
        return value;
    }
    std::string digits(buffer, end);
    const bool negative = digits.front() == '-';
    if (negative) {
        digits.erase(0, 1);
    }
    const auto point = digits.find('.');
    if (point == std::string::npos || digits.size() - point - 1 <= static_cast<size_t>(decimals)) {
        return value;
    }
    // The first dropped digit decides alone. For 0.0005 with 3 decimals it is the 5 at index 5, so
    // "0.000" is kept and becomes "0.001".
    const bool roundUp = digits[point + 1 + decimals] >= '5';
    digits.resize(decimals == 0 ? point : point + 1 + decimals);
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '.') {
                continue;
            }
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
        }
        // The carry ran past the front, so a new leading digit is needed: 9.96 with 1 decimal is
        // cut to "9.9", turns into "0.0" and ends as "10.0".
        if (i < 0) {
            digits = "1" + digits;
        }
    }
    float rounded = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    return negative ? -rounded : rounded;
}

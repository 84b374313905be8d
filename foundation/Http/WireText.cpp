#include "foundation/Http/WireText.h"

#include <fmt/format.h>

#include <cmath>

std::string WireText::Int(int value) {
    return std::to_string(value);
}

// A rate with no attempts comes out NaN; the server gets 0, never "nan".
std::string WireText::Float(float value) {
    return fmt::format("{:.7g}", std::isfinite(value) ? value : 0.0f);
}

std::string WireText::Date(const LocalDateTime& value) {
    return value.ToText();
}

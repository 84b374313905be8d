#include "foundation/Http/WireText.h"

#include <fmt/format.h>

std::string WireText::Int(int value) {
    return std::to_string(value);
}

std::string WireText::Float(float value) {
    return fmt::format("{:.7g}", value);
}

std::string WireText::Date(const LocalDateTime& value) {
    return value.ToText();
}

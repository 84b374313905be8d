/*
 * Gathers the runtime's printf-style reports into one text, a line break between them, until the
 * owner clears it.
 */
#include "platform/nn/RuntimeErrorLog.h"

#include <cstdio>

namespace nn {

void RuntimeErrorLog::Report(void* log, const char* format, va_list args) {
    // Measuring uses up the list it is given, so it works on a copy and args stays fresh for the
    // real formatting.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        return;
    }
    // The extra char takes the terminating NUL: "abc" measures 3, is written into 4 and cut back
    // to 3.
    std::string message(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(message.data(), message.size(), format, args);
    message.resize(static_cast<std::size_t>(length));
    // Some reports end in a line break of their own; the lines are joined here instead.
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    if (message.empty()) {
        return;
    }

    auto& text = static_cast<RuntimeErrorLog*>(log)->text_;
    if (!text.empty()) {
        text += '\n';
    }
    text += message;
}

std::string RuntimeErrorLog::TextOr(std::string_view fallback) const {
    return text_.empty() ? std::string(fallback) : text_;
}

}  // namespace nn

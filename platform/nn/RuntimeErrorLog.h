#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace nn {

// Collects what the runtime reports through its error callback, so that a failed call can hand
// the runtime's own words to its caller instead of leaving them on stderr.
class RuntimeErrorLog {
  public:
    // Shaped as the runtime's reporter callback; log is the RuntimeErrorLog.
    static void Report(void* log, const char* format, va_list args);

    void Clear() { text_.clear(); }
    // What was reported since the last Clear, or the fallback when the runtime said nothing.
    std::string TextOr(std::string_view fallback) const;

  private:
    std::string text_;
};

}  // namespace nn

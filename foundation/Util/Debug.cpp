/*
 * Turns the current call stack into text through the C library's backtrace calls, at most 64
 * frames deep.
 */
#include "foundation/Util/Debug.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

std::string Debug::GetStackTrace() {
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    // backtrace_symbols allocates one block for the array and its strings, so a single free
    // releases it all.
    std::unique_ptr<char*, decltype(&std::free)> names(::backtrace_symbols(frames, count),
                                                       &std::free);
    if (!names)
        return {};
    std::string out;
    for (int i = 1; i < count; ++i) {
        out += names.get()[i];
        out += '\n';
    }
    return out;
}

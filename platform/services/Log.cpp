/*
 * Writes lines to standard error and keeps the newest in one shared deque.
 */
#include "platform/services/Log.h"

#include <cstdio>

namespace platform {

void Log::write(const std::string& line) {
    std::fprintf(stderr, "sightreader: %s\n", line.c_str());
    auto& k = kept();
    k.push_back(line);
    // One line enters per call, so dropping one is enough to hold the limit.
    if (k.size() > kKeptLines) {
        k.pop_front();
    }
}

const std::deque<std::string>& Log::lines() {
    // A live reference: later writes and clear() show through it.
    return kept();
}

void Log::clear() {
    kept().clear();
}

std::deque<std::string>& Log::kept() {
    static std::deque<std::string> value;
    return value;
}

}  // namespace platform

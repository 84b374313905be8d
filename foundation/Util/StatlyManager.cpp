/*
 * Forwards events to one reporter shared by the whole program.
 */
#include "foundation/Util/StatlyManager.h"

#include <utility>

StatlyManager::Reporter& StatlyManager::reporter() {
    static Reporter value;
    return value;
}

void StatlyManager::Event(const std::string& key, const std::string& value) {
    if (const Reporter& report = reporter())
        report(key, value);
}

StatlyManager::Reporter StatlyManager::SetReporter(Reporter next) {
    // Passing an empty reporter makes Event drop what it is given.
    return std::exchange(reporter(), std::move(next));
}

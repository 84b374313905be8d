/*
 * Keeps one link per process in a function-local static; install swaps it by move.
 */
#include "foundation/CacheData/ModeSettingsLink.h"

#include <utility>

ModeSettingsLink& ModeSettingsLink::current() {
    static ModeSettingsLink link;
    return link;
}

ModeSettingsLink ModeSettingsLink::install(ModeSettingsLink link) {
    return std::exchange(current(), std::move(link));
}

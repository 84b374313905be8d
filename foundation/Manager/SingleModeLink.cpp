/*
 * Holds one process-wide link, which install swaps while handing back the old one.
 */
#include "foundation/Manager/SingleModeLink.h"

#include <utility>

SingleModeLink& SingleModeLink::current() {
    static SingleModeLink link;
    return link;
}

SingleModeLink SingleModeLink::install(SingleModeLink link) {
    return std::exchange(current(), std::move(link));
}

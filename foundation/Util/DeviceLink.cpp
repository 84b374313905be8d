/*
 * A function-local static holds the one link, built unwired on first use.
 */
#include "foundation/Util/DeviceLink.h"

#include <utility>

DeviceLink& DeviceLink::current() {
    static DeviceLink link;
    return link;
}

DeviceLink DeviceLink::install(DeviceLink link) {
    return std::exchange(current(), std::move(link));
}

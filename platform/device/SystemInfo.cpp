/*
 * Asks uname for the system and machine names, and falls back on fixed texts if the call fails.
 */
#include "platform/device/SystemInfo.h"

#include <sys/utsname.h>

namespace device {

std::string SystemInfo::operatingSystem() {
    utsname names{};
    if (uname(&names) != 0) {
        return "Linux";
    }
    return std::string(names.sysname) + " " + names.release;
}

std::string SystemInfo::deviceModel() {
    utsname names{};
    if (uname(&names) != 0) {
        return "unknown";
    }
    return names.machine;
}

}  // namespace device

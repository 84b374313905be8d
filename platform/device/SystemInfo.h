#pragma once

#include <string>

namespace device {

// The operating system and the machine, as uname reports them.
class SystemInfo {
  public:
    static std::string operatingSystem();  // "Linux 6.1.0-18-amd64"
    static std::string deviceModel();      // "x86_64"
};

}  // namespace device

#pragma once

#include <filesystem>
#include <string>

namespace device {

// The device's unique identifier for one program: an HMAC-SHA256 of /etc/machine-id keyed
// with the program's id, so programs cannot match their ids against each other or learn the
// machine id; where there is no machine id, a random id made on first run and kept in the
// data folder.
class DeviceIdentity {
  public:
    DeviceIdentity(std::string appId, std::filesystem::path dataFolder,
                   std::filesystem::path machineIdFile = "/etc/machine-id");

    // 64 lower-case hex digits from the machine id, else 32 for the stored random id.
    const std::string& uniqueIdentifier();

    static constexpr const char* kFileName = "device-id";

  private:
    std::string fromMachineId() const;
    std::string storedRandomId() const;

    std::string appId_;
    std::filesystem::path dataFolder_;
    std::filesystem::path machineIdFile_;
    std::string identifier_;
};

}  // namespace device

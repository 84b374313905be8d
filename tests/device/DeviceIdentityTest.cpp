/*
 * Checks that a device id follows from the machine id and the app id, and that a random id kept in
 * the data folder takes its place when the machine id is absent or blank. The tests build fresh
 * DeviceIdentity objects over the same paths, so an equal id has to come from the inputs or the
 * folder, not from one object's memory. The last test asks SystemInfo about the running host.
 */
#include "platform/device/DeviceIdentity.h"
#include "platform/device/SystemInfo.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr const char* kAppId = "com.melvora.sightreader";

bool isLowerHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(DeviceIdentity, IsTheHmacOfTheMachineIdKeyedWithTheAppId) {
    TempFolder folder;
    const auto machineId = folder.path() / "machine-id";
    std::ofstream(machineId) << "00000000000000000000000000000001\n";
    device::DeviceIdentity identity(kAppId, folder.path(), machineId);
    EXPECT_EQ(identity.uniqueIdentifier(),
              "3b31ce95d658ae07977ae3c8f167e047cd07ca4ce371b59d121d524a076f8de9");
    EXPECT_NE(device::DeviceIdentity("org.other.app", folder.path(), machineId).uniqueIdentifier(),
              identity.uniqueIdentifier());
    // An id derived from the machine id can be computed again, so no copy is stored.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / device::DeviceIdentity::kFileName));
}

TEST(DeviceIdentity, OfThisMachineIsStableHex) {
    TempFolder folder;
    const std::string first = device::DeviceIdentity(kAppId, folder.path()).uniqueIdentifier();
    // Either form may appear, depending on the host's machine id: 64 digits for the HMAC, 32 for
    // the random id.
    EXPECT_TRUE(first.size() == 64 || first.size() == 32) << first;
    EXPECT_TRUE(isLowerHex(first)) << first;
    EXPECT_EQ(device::DeviceIdentity(kAppId, folder.path()).uniqueIdentifier(), first);
}

TEST(DeviceIdentity, WithoutAMachineIdARandomIdIsMadeOnceAndKept) {
    // nullptr leaves the file absent; the other two cases write one with no usable id.
    for (const char* machineIdText : {static_cast<const char*>(nullptr), "", "  \n"}) {
        TempFolder folder;
        const auto machineId = folder.path() / "machine-id";
        if (machineIdText != nullptr) {
            std::ofstream(machineId) << machineIdText;
        }
        const std::string first =
            device::DeviceIdentity(kAppId, folder.path() / "data", machineId).uniqueIdentifier();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_TRUE(isLowerHex(first));
        EXPECT_EQ(
            device::DeviceIdentity(kAppId, folder.path() / "data", machineId).uniqueIdentifier(),
            first);

        // Same app id and machine id path, but a new folder: the id must differ.
        TempFolder other;
        EXPECT_NE(device::DeviceIdentity(kAppId, other.path(), machineId).uniqueIdentifier(),
                  first);
    }
}

TEST(SystemInfo, NamesTheSystemAndTheMachine) {
    EXPECT_TRUE(device::SystemInfo::operatingSystem().starts_with("Linux "));
    EXPECT_FALSE(device::SystemInfo::deviceModel().empty());
}

}  // namespace

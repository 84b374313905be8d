#include "platform/device/HostActivity.h"

#include "platform/services/Log.h"

namespace device {

HostActivity::Answer HostActivity::startViewIntent(const std::string& uri,
                                                   const std::string& package) {
    viewIntents_.push_back({uri, package});
    return {false, "no app store on this desktop"};
}

HostActivity::Answer HostActivity::installApk(const std::string& path) {
    // Nothing here can check a package's signature, so nothing is run, unpacked or made
    // executable: the request is only recorded.
    installRequests_.push_back(path);
    platform::Log::write(kNoInstaller);
    return {false, kNoInstaller};
}

}  // namespace device

#include "platform/device/HostActivity.h"

namespace device {

HostActivity::Answer HostActivity::startViewIntent(const std::string& uri,
                                                   const std::string& package) {
    viewIntents_.push_back({uri, package});
    return {false, "no app store on this desktop"};
}

HostActivity::Answer HostActivity::installApk(const std::string& path) {
    installRequests_.push_back(path);
    return {false, "packages cannot be installed on this desktop"};
}

}  // namespace device

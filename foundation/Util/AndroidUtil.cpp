/*
 * Picks an app store by checking a fixed preference list against the installed packages, then asks
 * the device layer to open a page there. Both device calls go through DeviceLink, whose functions
 * may be unset; then the package list is empty or nothing opens.
 */
#include "foundation/Util/AndroidUtil.h"

#include <algorithm>

#include "foundation/Util/DeviceLink.h"

const std::vector<std::string>& AndroidUtil::MarketPackages() {
    static const std::vector<std::string> packages{"com.tencent.android.qqdownloader",
                                                   "com.huawei.appmarket",
                                                   "com.xiaomi.market",
                                                   "com.qihoo.appstore",
                                                   "com.oppo.market",
                                                   "com.baidu.appsearch",
                                                   "com.bbk.appstore",
                                                   "com.pp.assistant",
                                                   "com.wandoujia.phoenix2",
                                                   "com.hiapk.marketpho"};
    return packages;
}

std::vector<std::string> AndroidUtil::GetAllApk() const {
    const auto& installed = DeviceLink::current().installedPackages;
    return installed ? installed() : std::vector<std::string>{};
}

std::string AndroidUtil::GetCurrtMarketPkg() const {
    const std::vector<std::string> installed = GetAllApk();
    // The outer loop runs over the preference list, so its order decides and not the system's:
    // with com.xiaomi.market and com.huawei.appmarket both installed, the second is returned
    // because it stands earlier in the list.
    for (const std::string& market : MarketPackages())
        if (std::find(installed.begin(), installed.end(), market) != installed.end())
            return market;
    return {};
}

void AndroidUtil::RateToOther(const std::string& appPkg) const {
    const std::string store = GetCurrtMarketPkg();
    if (store.empty())
        return;
    if (const auto& view = DeviceLink::current().viewInPackage)
        view("market://details?id=" + appPkg, store);
}

#pragma once

#include <string>
#include <vector>

#include "foundation/Util/BaseSingletonManager.h"

// Finds the installed app store and opens the app's page in it.
class AndroidUtil : public BaseSingletonManager<AndroidUtil> {
  public:
    // Stores in the order they are preferred.
    static const std::vector<std::string>& MarketPackages();

    std::vector<std::string> GetAllApk() const;
    // The first preferred store that is installed, or "".
    std::string GetCurrtMarketPkg() const;
    // Opens the page of appPkg in that store; nothing without a store.
    void RateToOther(const std::string& appPkg) const;
};

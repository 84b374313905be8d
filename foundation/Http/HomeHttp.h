#pragma once

#include "foundation/Http/BaseZqHttp.h"

#include <string>

// The version check of the home scene and the profile.
class HomeHttp : public BaseZqHttp<HomeHttp> {
  public:
    // The store channel this build is published through, sent with the version check.

    void checkVersion(const std::string& version, actionResult callback);
};

#pragma once

#include <string>

// The version text the first and home scenes show: the app's version after a "v".
class AppVersionText {
  public:
    static std::string Version();
    static std::string Label();
};

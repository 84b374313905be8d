#pragma once

#include <nlohmann/json.hpp>

#include "platform/device/ShareSdk.h"

// What the social SDK's sign-in and share answers write to the log when they did not succeed.
class SdkResultLog {
  public:
    static void Unfinished(device::ShareSdk::State state, const nlohmann::json& result);
};

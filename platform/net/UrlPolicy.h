#pragma once

#include <string>

namespace net {

// Which addresses requests may go to: https anywhere, with the certificate checked; plain
// http only to this machine (127.0.0.0/8, ::1, localhost), where nothing travels a network.
class UrlPolicy {
  public:
    // "" when the address may be requested, else why not.
    static std::string refusal(const std::string& url);
    static bool isLoopbackHost(const std::string& host);
};

}  // namespace net

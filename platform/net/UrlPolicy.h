#pragma once

#include "platform/net/RequestOptions.h"

#include <string>

namespace net {

// Which addresses requests may go to: https anywhere, with the certificate checked; plain
// http to the backend only on this machine (127.0.0.0/8, ::1, localhost), where nothing
// travels a network, and to any host for downloads, which carry no token.
class UrlPolicy {
  public:
    // "" when the address may be requested, else why not.
    static std::string refusal(const std::string& url,
                               Destination destination = Destination::Backend);
    static bool isLoopbackHost(const std::string& host);
};

}  // namespace net

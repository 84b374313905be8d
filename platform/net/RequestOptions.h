#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace net {

struct Header {
    std::string name;
    std::string value;
};

// One text part of a multipart form; parts are sent in the order given.
struct FormField {
    std::string name;
    std::string value;
};

// What a request may reach. The app's own server gets the login token, so its requests go
// over https, or plain http only to this machine; files at addresses the server gives
// (avatars, songs, packages) carry no token and may come over plain http.
enum class Destination { Backend, Download };

// Every backend reply fits in this many bytes with room to spare.
inline constexpr std::size_t kDefaultMaxReplyBytes = 4u << 20;

struct RequestOptions {
    std::vector<Header> headers;
    // Counted on the reply as decoded, so a small compressed reply cannot inflate without
    // bound; a larger reply is a transport failure.
    std::size_t maxBytes = kDefaultMaxReplyBytes;
    Destination destination = Destination::Backend;
};

struct Timeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds total{60'000};
};

}  // namespace net

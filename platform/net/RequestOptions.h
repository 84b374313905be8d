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

struct RequestOptions {
    std::vector<Header> headers;
    std::size_t maxBytes = 0;  // a larger reply is a transport failure; 0 takes any size
};

struct Timeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds total{60'000};
};

}  // namespace net

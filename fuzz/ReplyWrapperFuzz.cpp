#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/Http/ZqReplyWrapper.h"

// The reply wrapper on any body, as a reply and as an HTTP error: the caller hears exactly
// once, and success only from a reply that is no HTTP error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool httpError = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    int calls = 0;
    bool succeeded = false;
    ZqReplyWrapper::Deliver(
        [&](bool ok, const std::string&) {
            ++calls;
            succeeded = ok;
        },
        httpError, text);
    if (calls != 1 || (httpError && succeeded)) {
        std::abort();
    }
    return 0;
}

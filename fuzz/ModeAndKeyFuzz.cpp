#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "score/ModeAndKey.h"

// The mode-and-key text on any input: what reads is written back as the same text and reads
// again as the same value, and anything else reads as the default.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ModeAndKey::Parse(text);
    const ModeAndKey read = ModeAndKey::ParseOrDefault(text);
    if (!parsed) {
        if (read.ToString() != ModeAndKey::DEFAULT) {
            std::abort();
        }
        return 0;
    }
    const auto again = ModeAndKey::Parse(parsed->ToString());
    if (!again || again->ToString() != parsed->ToString() ||
        read.ToString() != parsed->ToString()) {
        std::abort();
    }
    return 0;
}

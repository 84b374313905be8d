#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Rhythm/RhythmWeightReply.h"

// The rhythm weight reply and its weight lists on any text: a list that reads holds only
// integers of 0 or more, and a reply that reads as levels gives no error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto weights = RhythmWeightReply::ParseWeightArray(text)) {
        for (const int weight : *weights) {
            if (weight < 0) {
                std::abort();
            }
        }
    }
    const RhythmWeightReply::Parsed parsed = RhythmWeightReply::Parse(text);
    if (parsed.kind == RhythmWeightReply::Kind::Levels && !parsed.error.empty()) {
        std::abort();
    }
    return 0;
}

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/audio/WavReader.h"

// The WAV reader on any bytes: a clip it gives is never null, and a failure gives a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Result<audio::ClipPtr> read = audio::readWav(std::span(data, size), "fuzz");
    if (read ? *read == nullptr : read.error().empty()) {
        std::abort();
    }
    return 0;
}

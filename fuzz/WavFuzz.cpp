#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/audio/WavReader.h"

// The WAV reader on any bytes: a failure comes with an empty clip, never a partial one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const audio::WavReadResult read = audio::readWav(std::span(data, size), "fuzz");
    if (!read.clip || (!read.ok() && !read.clip->empty())) {
        std::abort();
    }
    return 0;
}

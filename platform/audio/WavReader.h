#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace audio {

// What reading a WAV gives: a clip (empty on failure) and, on failure, why.
struct WavReadResult {
    ClipPtr clip;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads RIFF/WAVE data: PCM 8, 16, 24 and 32 bit, IEEE float 32 and 64 bit, also in the
// extensible format, 1 or 2 channels, any positive rate. Anything else is a failure with an
// empty clip, never a partial one.
WavReadResult readWav(std::span<const std::uint8_t> bytes, std::string name);

}  // namespace audio

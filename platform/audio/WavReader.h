#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Result.h"
#include "platform/audio/AudioClip.h"

namespace audio {

// Reads RIFF/WAVE data: PCM 8, 16, 24 and 32 bit, IEEE float 32 and 64 bit, also in the
// extensible format, 1 or 2 channels, any positive rate. Anything else is a failure, never a
// partial clip.
Result<ClipPtr> readWav(std::span<const std::uint8_t> bytes, std::string name);

}  // namespace audio

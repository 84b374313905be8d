#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audio {

// The clip as a 16-bit PCM WAV file (the on-disk cache form of rendered sounds).
std::vector<std::uint8_t> writeWav16(const AudioClip& clip);

}  // namespace audio

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/Result.h"

namespace audio {

// The whole file, or why not: it cannot be read or is over `maxBytes`.
Result<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file,
                                                std::uintmax_t maxBytes);

}  // namespace audio

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// The whole file, or nothing (with `error` set) when it cannot be read or is over `maxBytes`.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file,
                                                       std::uintmax_t maxBytes, std::string& error);

}  // namespace audio

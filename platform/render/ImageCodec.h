#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace render {

struct DecodedImage {
    Texture texture;    // empty on failure
    std::string error;  // why decoding failed; empty on success

    bool ok() const { return error.empty(); }
};

// PNG and JPEG bytes (any format stb_image reads) to a texture.
DecodedImage decodeImage(std::span<const std::uint8_t> bytes);

// PNG bytes of straight RGBA pixels; empty for an empty texture.
std::vector<std::uint8_t> encodePng(const Texture& texture);

// Writes the PNG to a file; false with a reason when it cannot.
bool writePngFile(const Texture& texture, const std::string& path, std::string* error);

}  // namespace render

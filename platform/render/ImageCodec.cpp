/*
 * Converts between compressed image bytes and textures through stb. Decoding checks the size
 * claimed by the header before asking for any pixels, and reports failure as an error string
 * beside an empty texture. Encoding builds the whole PNG in memory, and writing a file starts from
 * that result, so an image that yields no bytes leaves an existing file at the path untouched.
 */
#include "platform/render/ImageCodec.h"

#include <fstream>
#include <limits>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace render {

namespace {

// Larger images are refused before stb allocates for them: a corrupt or hostile header can
// claim anything, and a small compressed file can expand to gigabytes.
constexpr int kMaxDimension = 8192;
// This is 16,777,216 pixels, or 64 MiB at four bytes each. An 8192 x 2048 image just passes; one
// row more is refused.
constexpr long long kMaxPixels = 4096LL * 4096LL;

// Appends instead of assigning, so the result is right however many pieces the writer delivers.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

DecodedImage decodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return {{}, "image data is empty"};
    }
    // stb takes the length as an int, so a larger size would be narrowed to a wrong value.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {{}, "image data is too large"};
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
        return {{}, std::string("not a readable PNG or JPEG image: ") + stbi_failure_reason()};
    }
    if (width > kMaxDimension || height > kMaxDimension ||
        static_cast<long long>(width) * height > kMaxPixels) {
        return {{},
                "image of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is too large to load"};
    }
    // The final 4 makes stb expand any format to RGBA, which is why the size below uses 4 and not
    // the file's own channel count.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        return {{}, std::string("image data is corrupt: ") + stbi_failure_reason()};
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return {Texture::fromStraightRgba(width, height, {pixels.get(), size}), {}};
}

std::vector<std::uint8_t> encodePng(const Texture& texture) {
    std::vector<std::uint8_t> out;
    if (texture.empty()) {
        return out;
    }
    const std::vector<std::uint8_t> rgba = texture.toStraightRgba();
    if (stbi_write_png_to_func(appendBytes, &out, texture.width(), texture.height(), 4, rgba.data(),
                               texture.width() * 4) == 0) {
        // Drops partial output, so a failed encode gives an empty vector too.
        out.clear();
    }
    return out;
}

bool writePngFile(const Texture& texture, const std::string& path, std::string* error) {
    const std::vector<std::uint8_t> png = encodePng(texture);
    const auto fail = [error](std::string why) {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return false;
    };
    if (png.empty()) {
        return fail("nothing to write: the image is empty");
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return fail("cannot open " + path + " for writing");
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        return fail("cannot write " + path);
    }
    return true;
}

}  // namespace render

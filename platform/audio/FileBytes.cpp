/*
 * Reads a file whole in one go, with every failure it detects returned as a message.
 */
#include "platform/audio/FileBytes.h"

#include <fstream>
#include <system_error>

namespace audio {

Result<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file,
                                                std::uintmax_t maxBytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        return Failure{"cannot read " + file.string() + ": " + ec.message()};
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory. The shift
    // turns bytes into MB: 33554432 >> 20 is 32.
    if (size > maxBytes) {
        return Failure{file.string() + " is larger than " + std::to_string(maxBytes >> 20) + " MB"};
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that became shorter after its size was taken ends up here instead of being returned
    // with zeros at its end.
    if (!in || static_cast<std::uintmax_t>(in.gcount()) != size) {
        return Failure{"cannot read " + file.string()};
    }
    return bytes;
}

}  // namespace audio

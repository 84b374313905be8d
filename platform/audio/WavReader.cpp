/*
 * Turns the bytes of a WAV file into a clip of float samples. The reader walks the chunks in file
 * order, keeps the sample layout from the format chunk, and at the first data chunk checks that
 * layout, decodes the samples and returns. Chunks of other kinds are stepped over, and a chunk's
 * size is checked against the bytes left before its body is read.
 */
#include "platform/audio/WavReader.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, so neither the alignment of `p` nor the host's byte order matters. The top
// byte is widened to unsigned first, because 0x80 shifted by 24 does not fit an int.
std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
};

// One sample at `p` in full scale +-1.0; the format was checked before.
float decodeSample(const std::uint8_t* p, const Format& f) {
    if (f.tag == kFormatFloat) {
        if (f.bits == 32) {
            float v;
            std::memcpy(&v, p, 4);
            return std::isfinite(v) ? v : 0.f;
        }
        double v;
        std::memcpy(&v, p, 8);
        return std::isfinite(v) ? static_cast<float>(v) : 0.f;
    }
    switch (f.bits) {
        case 8:
            // 8-bit PCM is unsigned around 128: 0 gives -1.0, 128 gives 0 and 255 gives 127/128.
            return (static_cast<int>(p[0]) - 128) / 128.f;
        case 16:
            return static_cast<std::int16_t>(le16(p)) / 32768.f;
        case 24: {
            const std::uint32_t raw = p[0] | (p[1] << 8) | (static_cast<std::uint32_t>(p[2]) << 16);
            // Moving the value up a byte and back down copies its sign bit into the top byte:
            // 0xFFFFFF becomes -1, and 0x800000 becomes -8388608, which scales to -1.0.
            const std::int32_t v = static_cast<std::int32_t>(raw << 8) >> 8;
            return static_cast<float>(v / 8388608.0);
        }
        default:
            return static_cast<float>(static_cast<std::int32_t>(le32(p)) / 2147483648.0);
    }
}

}  // namespace

Result<ClipPtr> readWav(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return Failure{"not a RIFF/WAVE file"};
    }
    Format format;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = le32(chunk + 4);
        const std::size_t body = at + 8;
        // Compared with the bytes left, since body + size could wrap where size_t has 32 bits. The
        // loop condition keeps body within the data, so the subtraction cannot go below zero.
        if (size > bytes.size() - body) {
            return Failure{"chunk runs past the end of the file"};
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                return Failure{"format chunk too short"};
            }
            const std::uint8_t* p = bytes.data() + body;
            format.tag = le16(p);
            format.channels = le16(p + 2);
            format.rate = le32(p + 4);
            format.bits = le16(p + 14);
            if (format.tag == kFormatExtensible) {
                if (size < 40) {
                    return Failure{"extensible format chunk too short"};
                }
                format.tag = le16(p + 24);  // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                return Failure{"data chunk before the format chunk"};
            }
            // These checks let through just the layouts decodeSample can tell apart, as it takes
            // any other PCM width for 32 bit. They also keep `width` below from being zero.
            const bool pcm = format.tag == kFormatPcm && (format.bits == 8 || format.bits == 16 ||
                                                          format.bits == 24 || format.bits == 32);
            const bool floating =
                format.tag == kFormatFloat && (format.bits == 32 || format.bits == 64);
            if (!pcm && !floating) {
                return Failure{"unsupported sample format " + std::to_string(format.tag) + "/" +
                               std::to_string(format.bits) + " bit"};
            }
            if (format.channels != 1 && format.channels != 2) {
                return Failure{"unsupported channel count " + std::to_string(format.channels)};
            }
            if (format.rate == 0 || format.rate > 768000) {
                return Failure{"unsupported sample rate " + std::to_string(format.rate)};
            }
            const std::size_t width = static_cast<std::size_t>(format.bits / 8);
            // Counts samples over both channels, not frames; 7 bytes of 16-bit data give 3
            // samples.
            const std::size_t count = size / width;
            std::vector<float> samples(count);
            for (std::size_t i = 0; i < count; ++i) {
                samples[i] = decodeSample(bytes.data() + body + i * width, format);
            }
            return AudioClip::fromSamples(std::move(name), std::move(samples), format.channels,
                                          static_cast<int>(format.rate));
        }
        // A 5-byte chunk at 12 puts the next one at 12 + 8 + 5 + 1 = 26.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    return Failure{haveFormat ? "no data chunk" : "no format chunk"};
}

}  // namespace audio

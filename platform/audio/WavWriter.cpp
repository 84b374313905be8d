/*
 * Builds a whole WAV file in memory: a 44-byte header put together field by field in little-endian
 * order, then the clip's samples as 16-bit integers.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<std::uint8_t> writeWav16(const AudioClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it is 8 less than the file's 44 +
    // dataBytes.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, rate);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(out, rate * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : clip.samples()) {
        // Clamped first, as a louder sample would wrap in 16 bits. 1.0 becomes 32767, -1.0 becomes
        // -32767 and 0.5 becomes 16384.
        const float clamped = std::clamp(s, -1.f, 1.f);
        put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(clamped * 32767.f))));
    }
    return out;
}

}  // namespace audio

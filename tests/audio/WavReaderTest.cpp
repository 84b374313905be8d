/*
 * Builds WAV files byte by byte in memory and checks what readWav makes of them. The helpers
 * encode numbers in little-endian order and makeWav wraps the samples in chunks, so a test can
 * choose format, channels, rate and bit depth freely, including combinations the reader must
 * refuse. Good files must give the expected channels, rate and samples, bad ones a failure with a
 * text. The last test sends a clip through writeWav16 and back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/audio/WavReader.h"
#include "platform/audio/WavWriter.h"

namespace audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `width` bytes of `v`, lowest first, as RIFF wants them: put(b, 0x1234, 2) adds
// 0x34, 0x12. `width` is at most 4, since shifting a 32-bit value further is undefined.
void put(Bytes& b, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) {
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}
// Copies exactly four characters without the closing zero, so `t` must have at least four.
void tag(Bytes& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}

// A WAV file around `data` (already encoded samples).
Bytes makeWav(std::uint16_t format, int channels, int rate, int bits, const Bytes& data,
              bool extensible = false) {
    Bytes fmt;
    // 0xFFFE marks the extensible layout, where the true format tag follows later, at the start of
    // the sub-format GUID.
    put(fmt, extensible ? 0xFFFE : format, 2);
    put(fmt, static_cast<std::uint32_t>(channels), 2);
    put(fmt, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 44100 Hz, 2 channels and 16 bits give 176400 and 4.
    put(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(fmt, static_cast<std::uint32_t>(bits), 2);
    if (extensible) {
        // 22 bytes of extension follow this count: 2 for the valid bits, 4 for the channel mask
        // and 16 for the GUID.
        put(fmt, 22, 2);
        put(fmt, static_cast<std::uint32_t>(bits), 2);
        put(fmt, 0, 4);
        put(fmt, format, 2);  // the sub-format GUID starts with the format tag
        const std::uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), rest, rest + 14);
    }
    Bytes out;
    tag(out, "RIFF");
    // The size of all that follows this field: 4 for "WAVE", 8 for the head of each of the three
    // chunks, their contents, and 6 for the junk chunk's five bytes with its pad.
    put(out, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size() + 6 + 8), 4);
    tag(out, "WAVE");
    // An unknown chunk of odd size first: readers must skip it and its pad byte.
    tag(out, "junk");
    // The stated size is 5 although 6 bytes follow, as the pad byte is not counted. A reader that
    // steps by 5 would look for "fmt " one byte too early.
    put(out, 5, 4);
    out.insert(out.end(), {1, 2, 3, 4, 5, 0});
    tag(out, "fmt ");
    put(out, static_cast<std::uint32_t>(fmt.size()), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    tag(out, "data");
    put(out, static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

Bytes floats(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t bits;
        // memcpy takes the bit pattern of the float, where a cast would convert the number.
        std::memcpy(&bits, &v, 4);
        put(b, bits, 4);
    }
    return b;
}

Bytes doubles(std::initializer_list<double> values) {
    Bytes b;
    for (double v : values) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        // put takes 32 bits at most, so a double goes in two halves, the low one first to stay
        // little-endian.
        put(b, static_cast<std::uint32_t>(bits), 4);
        put(b, static_cast<std::uint32_t>(bits >> 32), 4);
    }
    return b;
}

// `expected` holds the samples interleaved by channel, as the clip stores them.
struct FormatCase {
    const char* label;
    Bytes wav;
    int channels;
    int rate;
    std::vector<float> expected;
};

TEST(WavReader, DecodesEveryFormatToFullScaleFloats) {
    // Integer samples are divided by half their range, so the lowest value is exactly -1 and the
    // highest stays just under 1. 8-bit samples are unsigned around 128: 192 gives (192 - 128) /
    // 128 = 0.5. The wider ones are signed: bytes 0x00, 0x40 are 16384, and 16384 / 32768 = 0.5.
    const std::vector<FormatCase> cases = {
        {"pcm8 mono",
         makeWav(1, 1, 8000, 8, {0, 128, 192, 255}),
         1,
         8000,
         {-1.f, 0.f, 0.5f, 127.f / 128}},
        {"pcm16 stereo",
         makeWav(1, 2, 44100, 16, {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40, 0x00, 0x00}),
         2,
         44100,
         {-1.f, 32767.f / 32768, 0.5f, 0.f}},
        {"pcm24 mono",
         makeWav(1, 1, 48000, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF}),
         1,
         48000,
         {-1.f, 0.5f, -1.f / 8388608}},
        {"pcm32 mono",
         makeWav(1, 1, 22050, 32, {0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x40}),
         1,
         22050,
         {-0.5f, 0.5f}},
        {"float32 stereo",
         makeWav(3, 2, 16000, 32, floats({0.25f, -0.75f})),
         2,
         16000,
         {0.25f, -0.75f}},
        {"float64 mono",
         makeWav(3, 1, 96000, 64, doubles({0.125, -1.0})),
         1,
         96000,
         {0.125f, -1.f}},
        {"extensible pcm16", makeWav(1, 1, 32000, 16, {0x00, 0x20}, true), 1, 32000, {0.25f}},
        {"extensible float", makeWav(3, 1, 11025, 32, floats({-0.5f}), true), 1, 11025, {-0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Result<ClipPtr> result = readWav(c.wav, "clip");
        ASSERT_TRUE(result.ok()) << result.error();
        const ClipPtr& clip = *result;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->sampleRate(), c.rate);
        // An assertion, because the loop below indexes both vectors by the expected size.
        ASSERT_EQ(clip->samples().size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(clip->samples()[i], c.expected[i], 1e-6f) << "sample " << i;
        }
    }
}

TEST(WavReader, BadDataIsAFailureWithItsReason) {
    const Bytes good = makeWav(1, 1, 8000, 16, {0x00, 0x10, 0x00, 0x20});
    // One byte short of the 4 that the data chunk announces.
    Bytes truncated(good.begin(), good.end() - 1);
    Bytes badMagic = good;
    badMagic[0] = 'X';
    // The last 12 bytes are the data chunk's tag, its size and its 4 bytes of samples, so the file
    // now ends after "fmt ".
    Bytes noData(good.begin(), good.end() - 12);
    noData[4] = 0;  // the RIFF size is not trusted anyway
    // 10 bytes end inside "WAVE", before the first chunk.
    Bytes headerOnly(good.begin(), good.begin() + 10);
    // Apart from the empty and shortened files, a case differs from a readable file in one
    // respect: the six-channel file, for one, carries 12 bytes, a complete frame of 16-bit
    // samples.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"header cut short", headerOnly},
        {"not RIFF", badMagic},
        {"data runs past the end", truncated},
        {"no data chunk", noData},
        {"ADPCM", makeWav(2, 1, 8000, 4, {0x11, 0x22})},
        {"12-bit PCM", makeWav(1, 1, 8000, 12, {0x11, 0x22})},
        {"six channels", makeWav(1, 6, 8000, 16, Bytes(12, 0))},
        {"rate 0", makeWav(1, 1, 0, 16, {0, 0})},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        const Result<ClipPtr> result = readWav(bytes, "bad");
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error(), "");
    }
}

TEST(WavReader, ReadsBackWhatTheWriterWrote) {
    // Three stereo frames that include both ends of the range. In 16 bits 1.0 may come back as
    // 32767 / 32768, about 0.00003 lower, which the tolerance of 0.0001 below allows.
    const AudioClip clip("c", 2, 24000, {0.f, 0.5f, -0.5f, 1.f, -1.f, 0.25f});
    const Result<ClipPtr> read = readWav(writeWav16(clip), "c");
    ASSERT_TRUE(read.ok()) << read.error();
    const ClipPtr& back = *read;
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->sampleRate(), 24000);
    ASSERT_EQ(back->samples().size(), clip.samples().size());
    for (std::size_t i = 0; i < clip.samples().size(); ++i) {
        EXPECT_NEAR(back->samples()[i], clip.samples()[i], 1e-4f);
    }
}

}  // namespace
}  // namespace audio

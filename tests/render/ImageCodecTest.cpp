/*
 * Sends textures through the PNG and JPEG codecs in memory and checks what comes back: exact
 * pixels for PNG, near colours for JPEG, and an error with an empty texture for damaged or
 * oversized input. sampleTexture and jpegOf build the inputs, so no image files are needed. Texels
 * are held premultiplied, so a test that compares them with a plain colour passes them through
 * unpremultiply first. Failed writes and the step from Frame to Texture are covered at the end.
 */
#include "platform/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

namespace render {
namespace {

// Red changes by column and green by row, so swapped axes or a shifted row show up. The largest
// values, 4 * 60 and 3 * 80, are both 240 and still fit a byte. Column 4 has alpha 128 to exercise
// premultiplying.
Texture sampleTexture() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 80), 200,
                         static_cast<std::uint8_t>(x == 4 ? 128 : 255)});
        }
    }
    return Texture::fromStraightRgba(5, 4, rgba);
}

TEST(ImageCodec, PngRoundTripKeepsPixels) {
    const Texture original = sampleTexture();
    const std::vector<std::uint8_t> png = encodePng(original);
    ASSERT_FALSE(png.empty());
    const DecodedImage decoded = decodeImage(png);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    ASSERT_EQ(decoded.texture.width(), 5);
    ASSERT_EQ(decoded.texture.height(), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            // PNG is lossless, so even the translucent column must come back bit for bit.
            EXPECT_EQ(decoded.texture.at(x, y), original.at(x, y)) << x << "," << y;
        }
    }
}

// JPEG has no alpha, so color.a is dropped. stb hands over the output in pieces, which is why the
// callback appends to the vector passed as ctx instead of assigning it.
std::vector<std::uint8_t> jpegOf(int width, int height, Color color) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) {
        rgb.insert(rgb.end(), {color.r, color.g, color.b});
    }
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<std::uint8_t*>(data),
                      static_cast<std::uint8_t*>(data) + size);
        },
        &out, width, height, 3, rgb.data(), 95);
    return out;
}

TEST(ImageCodec, DecodesJpeg) {
    const DecodedImage decoded = decodeImage(jpegOf(16, 8, {40, 120, 220, 255}));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture.width(), 16);
    EXPECT_EQ(decoded.texture.height(), 8);
    const Color c = unpremultiply(decoded.texture.at(7, 3));
    // JPEG is lossy even at quality 95, hence the tolerance; alpha is exact because the format
    // stores none.
    EXPECT_NEAR(c.r, 40, 4);
    EXPECT_NEAR(c.g, 120, 4);
    EXPECT_NEAR(c.b, 220, 4);
    EXPECT_EQ(c.a, 255);
}

TEST(ImageCodec, BadBytesGiveAClearFailureAndAnEmptyTexture) {
    const std::vector<std::uint8_t> png = encodePng(sampleTexture());
    const std::vector<std::uint8_t> jpeg = jpegOf(16, 16, {1, 2, 3, 255});
    std::vector<std::uint8_t> badData = png;
    badData[png.size() / 2] ^= 0xFF;  // inside the compressed pixel data
    // A PNG has 8 signature bytes, then 4 of length and 4 of type, so the big-endian width sits at
    // 16..19 and the height at 20..23. Bytes 18 and 19 set to 0x20 0x00 make 8192.
    std::vector<std::uint8_t> hugePng = png;
    hugePng[16] = 0x7F;  // width field: two billion pixels
    std::vector<std::uint8_t> bombPng = png;
    bombPng[18] = 0x20;  // 8192 x 8192: within a side's limit, too many pixels
    bombPng[19] = 0x00;
    bombPng[22] = 0x20;
    bombPng[23] = 0x00;
    // The 40-byte cut keeps the signature and the 25-byte header chunk, 33 bytes together, but
    // ends before the pixel data.
    const std::vector<std::vector<std::uint8_t>> cases{
        {},
        {1, 2, 3, 4, 5},
        std::vector<std::uint8_t>(png.begin(), png.begin() + 40),
        std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 30),
        badData,
        hugePng,
        bombPng,
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const DecodedImage d = decodeImage(cases[i]);
        EXPECT_FALSE(d.ok()) << "case " << i;
        EXPECT_FALSE(d.error.empty()) << "case " << i;
        EXPECT_TRUE(d.texture.empty()) << "case " << i;
    }
}

TEST(ImageCodec, WritingFailsCleanly) {
    std::string error;
    EXPECT_FALSE(writePngFile(sampleTexture(), "/nonexistent-dir/x.png", &error));
    // The message has to name the path, so that a user can tell which file failed.
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
    EXPECT_FALSE(writePngFile(Texture{}, "/tmp/never.png", &error));
    EXPECT_TRUE(encodePng(Texture{}).empty());
}

TEST(ImageCodec, FrameBecomesTexture) {
    Frame frame(3, 2);
    frame.clear({10, 20, 30, 255});
    const Texture t = Texture::fromFrame(frame);
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(unpremultiply(t.at(2, 1)), Color(10, 20, 30, 255));
}

}  // namespace
}  // namespace render

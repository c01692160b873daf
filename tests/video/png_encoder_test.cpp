// Our PNG encoder, read back by libpng: every pixel where it belongs at every scale, and the
// scaled pictures of the game small on disk.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "video/png_encoder.h"

namespace {

struct Decoded {
    // Stays false unless the whole picture was decoded, so a rejected header and damaged pixel
    // data both end as a failed read.
    bool read = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

Decoded Decode(const std::string& file) {
    Decoded decoded;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        return decoded;
    }
    // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it: three
    // bytes for each pixel here.
    image.format = PNG_FORMAT_RGB;
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    decoded.read = png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr) != 0;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    png_image_free(&image);
    return decoded;
}

// The fixed seed gives the same picture on every run. The multiplication wraps at 32 bits by
// design, and the upper half is used because the low bits of such a generator repeat quickly.
std::vector<uint16_t> Noise(int width, int height) {
    std::vector<uint16_t> pixels(static_cast<size_t>(width * height));
    uint32_t state = 12345;
    for (uint16_t& pixel : pixels) {
        state = state * 1103515245u + 12345u;
        pixel = static_cast<uint16_t>(state >> 16);
    }
    return pixels;
}

void ExpectPicture(const Decoded& decoded, const std::vector<uint16_t>& pixels, int width,
                   int height, int scale) {
    // These ASSERTs leave only this function, but they do so before a failed decode or a wrong
    // size could lead to reads outside the buffers.
    ASSERT_TRUE(decoded.read);
    ASSERT_EQ(decoded.width, width * scale);
    ASSERT_EQ(decoded.height, height * scale);
    for (int y = 0; y < decoded.height; ++y) {
        for (int x = 0; x < decoded.width; ++x) {
            // Integer division maps each scale x scale block to one source pixel: at scale 3,
            // output (7, 4) comes from source (2, 1).
            uint16_t pixel = pixels[(y / scale) * width + x / scale];
            uint8_t red = (pixel >> 11) & 0x1f, green = (pixel >> 5) & 0x3f, blue = pixel & 0x1f;
            const uint8_t* got = &decoded.rgb[(static_cast<size_t>(y) * decoded.width + x) * 3];
            // The top bits are repeated below to fill eight bits, so full intensity becomes 255
            // and not 248: 31 gives 248 | 7, and 16 gives 128 | 4 = 132.
            ASSERT_EQ(got[0], red << 3 | red >> 2) << x << "," << y;
            ASSERT_EQ(got[1], green << 2 | green >> 4) << x << "," << y;
            ASSERT_EQ(got[2], blue << 3 | blue >> 2) << x << "," << y;
        }
    }
}

TEST(PngEncoder, EveryPixelReadsBackAtEveryScale) {
    struct Case {
        int width, height, scale;
    };
    for (const Case& c :
         {Case{320, 240, 1}, Case{320, 240, 3}, Case{1, 1, 1}, Case{7, 5, 13}, Case{100, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.scale);
        std::vector<uint16_t> pixels = Noise(c.width, c.height);
        ExpectPicture(Decode(EncodePng(pixels.data(), c.width, c.height, c.scale)), pixels, c.width,
                      c.height, c.scale);
    }
}

TEST(PngEncoder, RunsAndRepeatedRowsPackSmall) {
    // A screen of the game's kind: a flat floor with some detail, scaled four times.
    std::vector<uint16_t> pixels(320 * 240, 0x39e7);
    // A step of 97 puts at least three odd pixels in each row of 320, in shifting columns, so no
    // row is plain floor.
    for (int i = 0; i < 320 * 240; i += 97) {
        pixels[i] = static_cast<uint16_t>(i);
    }
    std::string file = EncodePng(pixels.data(), 320, 240, 4);
    ExpectPicture(Decode(file), pixels, 320, 240, 4);
    // The limit is a fiftieth of the raw RGB size: 3,686,400 / 50 = 73,728 bytes.
    EXPECT_LT(file.size(), 1280u * 960u * 3u / 50u);
}

}  // namespace

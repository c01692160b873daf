/*
 * Checks the headers of a BMP held in memory, giving null before anything is allocated if a check
 * fails, then packs its pixels into a new surface, top row first.
 */
#include "video/bmp_decoder.h"

#include <cstdint>

namespace {

// Puts the lowest byte first whatever the machine's byte order or the pointer's alignment; the
// caller has checked the bounds.
uint32_t ReadU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t ReadU16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::unique_ptr<Surface> DecodeBmp(const unsigned char* bytes, size_t size) {
    constexpr size_t kHeaders = 14 + 40;
    if (bytes == nullptr || size < kHeaders || bytes[0] != 'B' || bytes[1] != 'M') {
        return nullptr;
    }
    uint32_t pixelOffset = ReadU32(bytes + 10);
    int32_t width = static_cast<int32_t>(ReadU32(bytes + 18));
    int32_t height = static_cast<int32_t>(ReadU32(bytes + 22));
    uint16_t bitsPerPixel = ReadU16(bytes + 28);
    uint32_t compression = ReadU32(bytes + 30);
    bool bottomUp = height > 0;
    // INT32_MIN has no positive counterpart, so it stays negative and is refused below.
    if (!bottomUp && height != INT32_MIN) {
        height = -height;
    }
    if (bitsPerPixel != 24 || compression != 0 || width <= 0 || height <= 0 || width > 16384 ||
        height > 16384) {
        return nullptr;
    }
    // Rows in the file are padded to a multiple of four bytes: a width of 10 needs 30, rounded up
    // to 32.
    size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    // Testing the offset first keeps the subtraction from wrapping around.
    if (pixelOffset > size || rowBytes * static_cast<size_t>(height) > size - pixelOffset) {
        return nullptr;
    }
    auto surface = std::make_unique<Surface>();
    surface->width = width;
    surface->height = height;
    surface->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t row = 0; row < height; ++row) {
        int32_t fileRow = bottomUp ? height - 1 - row : row;
        const unsigned char* from = bytes + pixelOffset + rowBytes * static_cast<size_t>(fileRow);
        uint16_t* to = &surface->pixels[static_cast<size_t>(row) * static_cast<size_t>(width)];
        for (int32_t column = 0; column < width; ++column, from += 3) {
            // The file stores each pixel as blue, green, red.
            to[column] = PackRgb565(from[2], from[1], from[0]);
        }
    }
    return surface;
}

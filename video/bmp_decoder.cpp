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

bool ReadBmpLayout(const unsigned char* bytes, size_t size, BmpLayout& layout) {
    constexpr size_t kHeaders = 14 + 40;
    if (bytes == nullptr || size < kHeaders || bytes[0] != 'B' || bytes[1] != 'M') {
        return false;
    }
    uint32_t pixelOffset = ReadU32(bytes + 10);
    int32_t width = static_cast<int32_t>(ReadU32(bytes + 18));
    int32_t height = static_cast<int32_t>(ReadU32(bytes + 22));
    uint16_t bitsPerPixel = ReadU16(bytes + 28);
    uint32_t compression = ReadU32(bytes + 30);
    bool bottomUp = height > 0;
    if (!bottomUp && height != INT32_MIN) {
        height = -height;
    }
    if (bitsPerPixel != 24 || compression != 0 || width <= 0 || height <= 0 || width > 16384 ||
        height > 16384) {
        return false;
    }
    size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    if (pixelOffset > size || rowBytes * static_cast<size_t>(height) > size - pixelOffset) {
        return false;
    }
    layout = BmpLayout{width, height, bytes + pixelOffset, rowBytes, bottomUp};
    return true;
}

void DecodeBmpRow(const BmpLayout& layout, int32_t row, int32_t column, int32_t count,
                  uint16_t* to) {
    const int32_t fileRow = layout.bottomUp ? layout.height - 1 - row : row;
    const unsigned char* from = layout.firstRow + layout.rowBytes * static_cast<size_t>(fileRow) +
                                static_cast<size_t>(column) * 3;
    for (int32_t i = 0; i < count; ++i, from += 3) {
        to[i] = PackRgb565(from[2], from[1], from[0]);
    }
}

std::unique_ptr<Surface> DecodeBmp(const unsigned char* bytes, size_t size) {
    BmpLayout layout;
    if (!ReadBmpLayout(bytes, size, layout)) {
        return nullptr;
    }
    auto surface = std::make_unique<Surface>();
    surface->width = layout.width;
    surface->height = layout.height;
    surface->pixels.resize(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height));
    for (int32_t row = 0; row < layout.height; ++row) {
        DecodeBmpRow(
            layout, row, 0, layout.width,
            &surface->pixels[static_cast<size_t>(row) * static_cast<size_t>(layout.width)]);
    }
    return surface;
}

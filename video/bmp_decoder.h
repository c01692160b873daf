// Turns the bytes of a 24-bit uncompressed BMP file into 5-6-5 pixels, whole or a part of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "video/display.h"

// Where the pixels of a 24-bit uncompressed BMP file lie among its bytes.
struct BmpLayout {
    int32_t width = 0;
    int32_t height = 0;
    const unsigned char* firstRow = nullptr;  // the file's first row: the bottom one, bottom-up
    size_t rowBytes = 0;
    bool bottomUp = true;
};

// False for anything but a 24-bit uncompressed bitmap whose pixels lie inside the bytes.
bool ReadBmpLayout(const unsigned char* bytes, size_t size, BmpLayout& layout);

// Decodes `count` pixels of the picture's row `row` (0 at the top) from column `column` on.
void DecodeBmpRow(const BmpLayout& layout, int32_t row, int32_t column, int32_t count,
                  uint16_t* to);

// Null for anything but a 24-bit uncompressed bitmap whose pixels lie inside the bytes.
std::unique_ptr<Surface> DecodeBmp(const unsigned char* bytes, size_t size);

// The 5-6-5 value of a 24-bit colour: the top 5, 6 and 5 bits of red, green and blue.
inline uint16_t PackRgb565(unsigned red, unsigned green, unsigned blue) {
    return static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

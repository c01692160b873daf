// Turns the bytes of a 24-bit uncompressed BMP file into a 5-6-5 surface.
#pragma once

#include <cstddef>
#include <memory>

#include "video/display.h"

// Null for anything but a 24-bit uncompressed bitmap whose pixels lie inside the bytes.
std::unique_ptr<Surface> DecodeBmp(const unsigned char* bytes, size_t size);

// The 5-6-5 value of a 24-bit colour: the top 5, 6 and 5 bits of red, green and blue.
inline uint16_t PackRgb565(unsigned red, unsigned green, unsigned blue) {
    return static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

#include "sim/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool WritePng(const std::string& path, const uint16_t* pixels, int width, int height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint16_t p = pixels[y * width + x];
            unsigned red = (p >> 11) & 31, green = (p >> 5) & 63, blue = p & 31;
            // Widen each channel by repeating its top bits, so white stays white.
            row[x * 3] = static_cast<png_byte>((red << 3) | (red >> 2));
            row[x * 3 + 1] = static_cast<png_byte>((green << 2) | (green >> 4));
            row[x * 3 + 2] = static_cast<png_byte>((blue << 3) | (blue >> 2));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

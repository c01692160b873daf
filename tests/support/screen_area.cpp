#include "tests/support/screen_area.h"

#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "tests/support/scratch_run.h"
#include "video/png_encoder.h"

uint64_t AreaHash(const std::vector<uint16_t>& picture, ScreenArea area) {
    uint64_t hash = 14695981039346656037ULL;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const uint16_t pixel = picture[y * kScreenWidth + x];
            // Splitting the pixel by value keeps the hash the same on hosts of either byte order.
            for (uint8_t byte :
                 {static_cast<uint8_t>(pixel & 0xff), static_cast<uint8_t>(pixel >> 8)}) {
                // The product wraps modulo 2^64, as the hash intends.
                hash = (hash ^ byte) * 1099511628211ULL;
            }
        }
    }
    return hash;
}

std::string SaveArea(const std::vector<uint16_t>& picture, ScreenArea area,
                     const std::string& name) {
    std::vector<uint16_t> part;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            part.push_back(picture[y * kScreenWidth + x]);
        }
    }
    const std::filesystem::path folder = BuildFolder() + "failed-pictures";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    // The unnamed stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(path, std::ios::binary) << EncodePng(part.data(), area.width, area.height, 4);
    return path;
}

// Parts of the 320x240 picture the game shows, checked against references made once and looked
// at: a hash of the pixels of each part, and the part saved as a PNG when it no longer matches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScreenArea {
    int left, top, width, height;
};

// FNV-1a over the area's 5-6-5 pixels, row by row, each pixel low byte first.
uint64_t AreaHash(const std::vector<uint16_t>& picture, ScreenArea area);
// The area four times its size in failed-pictures/NAME.png of the build folder, for a failing
// test to point at; the file's path.
std::string SaveArea(const std::vector<uint16_t>& picture, ScreenArea area,
                     const std::string& name);

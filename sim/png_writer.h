// Saves a 320x240 picture of 5-6-5 pixels as a PNG file.
#pragma once

#include <cstdint>
#include <string>

bool WritePng(const std::string& path, const uint16_t* pixels, int width, int height);

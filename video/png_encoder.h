// Pictures as PNG files, written by our own small encoder: the play build needs no image library.
#pragma once

#include <cstdint>
#include <string>

// The PNG file of a picture of 5-6-5 pixels, each pixel made a square of scale x scale: 8-bit
// RGB, compressed with deflate's fixed codes, matching runs along a row and whole rows repeated.
std::string EncodePng(const uint16_t* pixels, int width, int height, int scale);

// Where a picture differs from the one the window shows: a few rectangles that hold every changed
// pixel, so that presenting scales and hands the display server those and nothing else.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

// A rectangle of the 320x240 picture, right and bottom excluded.
struct PictureArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Pixels() const { return (right - left) * (bottom - top); }
};

constexpr PictureArea kWholePicture{0, 0, kScreenWidth, kScreenHeight};

// Empty when the pictures are alike. Changes close together share a rectangle, as one rectangle
// more costs more than the few unchanged pixels it would leave out.
std::vector<PictureArea> ChangedAreas(const uint16_t* picture, const uint16_t* shown);

// The areas of the picture copied into the picture shown, which then is the picture.
void CopyAreas(const uint16_t* picture, const std::vector<PictureArea>& areas, uint16_t* shown);

// The pictures built into the program (ids 102..115), cut into sprite surfaces.
#pragma once

#include <cstdint>

#include "video/display.h"

constexpr int32_t kBitmapFloor = 102;
constexpr int32_t kBitmapCop0 = 103;
constexpr int32_t kBitmapChef = 104;
constexpr int32_t kBitmapFont = 105;
constexpr int32_t kBitmapFood = 106;
constexpr int32_t kBitmapEffects = 107;
constexpr int32_t kBitmapGameOver = 108;
constexpr int32_t kBitmapCop1 = 109;
constexpr int32_t kBitmapHighScores = 110;
constexpr int32_t kBitmapInterface = 111;
constexpr int32_t kBitmapCop3 = 112;
constexpr int32_t kBitmapPoo = 113;
constexpr int32_t kBitmapTitle = 114;
constexpr int32_t kBitmapCop2 = 115;

// The size every picture is drawn at; the cutting of the sheets relies on it. The art generator
// and the asset checks in tools/ read this table.
struct BitmapSize {
    int32_t id;
    int32_t width;
    int32_t height;
};
constexpr BitmapSize kBitmapSizes[] = {
    {kBitmapFloor, 320, 240},     {kBitmapCop0, 400, 96}, {kBitmapChef, 384, 64},
    {kBitmapFont, 100, 160},      {kBitmapFood, 240, 32}, {kBitmapEffects, 144, 96},
    {kBitmapGameOver, 320, 240},  {kBitmapCop1, 400, 96}, {kBitmapHighScores, 320, 240},
    {kBitmapInterface, 220, 252}, {kBitmapCop3, 400, 96}, {kBitmapPoo, 384, 128},
    {kBitmapTitle, 320, 240},     {kBitmapCop2, 400, 96},
};

// Copies the rectangle (x, y)-(x + width, y + height) of the bitmap to the top-left corner of the
// destination, black included. False when the program does not hold the bitmap, or the region
// reaches outside the bitmap or the destination.
bool LoadBitmapRegion(int32_t x, int32_t y, int32_t width, int32_t height, Surface* destination,
                      int32_t bitmapId);

// The whole bitmap as a new 5-6-5 surface without colour key, or null.
Surface* LoadBitmapSurface(int32_t bitmapId);

// Once loading has cut its pieces, the system may drop the bytes of every picture: those cut last,
// and those the system brought back beside them.
void LetGoOfPictures();

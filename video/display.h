// The screen: a 320x240 back buffer of 16-bit 5-6-5 pixels in memory, sprite surfaces with black as
// the transparent colour, and the flip that hands the finished picture to the platform.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t kTransparentColor = 0;

struct Rect {
    int32_t left, top, right, bottom;  // left and top inclusive, right and bottom exclusive
};

struct Clipper {
    std::vector<Rect> rects;
    Rect bounds;  // smallest left/top and largest right/bottom of the rectangles
};

struct Surface {
    int32_t width = 0;
    int32_t height = 0;
    bool colorKey = false;  // sprite surfaces leave their 0 pixels out when blitted
    bool opaque = false;    // known to hold no 0 pixel, so a blit is a plain copy
    std::vector<uint16_t> pixels;
    // The box around every pixel that is not see-through, to which colour-keyed blits keep; the
    // whole surface and more until FindVisiblePart has looked.
    Rect visible{0, 0, INT32_MAX, INT32_MAX};
    Clipper* clipper = nullptr;  // owned elsewhere; only the back buffer has one
};

extern Surface* g_primarySurface;
extern Surface* g_backBuffer;
extern Clipper* g_backBufferClipper;
extern uint16_t* g_backBufferBits;  // non-null while the back buffer is locked
extern int32_t g_backBufferPitch;   // bytes per row while locked, else 0

bool CreateDisplay(int32_t width, int32_t height, int32_t bitsPerPixel);
void ReleaseDisplay();
Clipper* AttachClipper(Surface* surface, int32_t count, const Rect* rects);
// 0, or negative without a surface. The back buffer's clear is done by the next blit, lock or
// flip, and left out when that is a picture over the whole screen.
int32_t FillSurface(Surface* surface, uint16_t color);
// Drawn over the picture only as it is shown, through the back buffer onto a copy of it: the
// game's own pictures, the next frame's back buffer and the screenshots never hold it.
using DrawOver = void (*)();
// Hands the picture to the platform, with 'drawOver' (when given) drawn over it.
void PresentPicture(const uint16_t* pixels, DrawOver drawOver);
bool FlipScreen(DrawOver drawOver = nullptr);
// A screen that shows the same still picture frame after frame names it by everything it is
// drawn from; while the back buffer holds the picture of that name, drawn since the surfaces last
// changed and not drawn over, it need not be drawn again.
bool BackBufferHolds(const std::string& picture);
void NameBackBuffer(const std::string& picture);
// With true, every whole-screen picture is copied whole again and no blit hides the back buffer
// (all is drawn), as the reference the quicker drawing is checked against.
void RedrawBackgroundsWhole(bool whole);
bool CreateSurface(int32_t width, int32_t height, Surface** result);
void ReleaseSurface(Surface*& surface);  // deletes and nulls; a null surface is fine
bool BlitSprite(int32_t x, int32_t y, int32_t width, int32_t height, const Surface* source);
// Whether that blit would write every pixel of the back buffer, hiding all drawn before it.
bool HidesBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, const Surface* source);
// Looks at the pixels once they are written: sets visible and opaque, so that blits leave out
// the see-through border of a figure and copy a picture without one plainly. Pixels changed
// later must be looked at again (or filled through FillSurface): a picture that covers the
// screen, such as the floor, is drawn again by copying back only what was drawn over it since.

void FindVisiblePart(Surface* surface);
// Locked for drawing anywhere, or only inside the area given.
uint16_t* LockBackBuffer();
uint16_t* LockBackBuffer(const Rect& area);
bool UnlockBackBuffer();
void PlotPixel(int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue, uint16_t* bits,
               int32_t pitch);
void DrawHorizontalLine(int32_t x, int32_t y, int32_t length, int32_t red, int32_t green,
                        int32_t blue, uint16_t* bits, int32_t pitch);

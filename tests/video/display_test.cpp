#include <gtest/gtest.h>

#include "video/display.h"

namespace {

// A fresh 320x240 screen with the one clip rectangle the game gives it.
class DisplayTest : public ::testing::Test {
   protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test touches a back
        // buffer that was not created.
        ASSERT_TRUE(CreateDisplay(320, 240, 16));
        const Rect screen{0, 0, 320, 240};
        g_backBufferClipper = AttachClipper(g_backBuffer, 1, &screen);
    }
    void TearDown() override { ReleaseDisplay(); }

    // The index has no bounds check, so x must stay within 0 to 319 and y within 0 to 239; x = 320
    // would read the first pixel of the next row.
    static uint16_t At(int x, int y) { return g_backBuffer->pixels[y * 320 + x]; }

    // A 16x16 sprite whose every pixel holds 100 + its column.
    static Surface* ColumnSprite() {
        Surface* sprite = nullptr;
        EXPECT_TRUE(CreateSurface(16, 16, &sprite));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                sprite->pixels[y * 16 + x] = static_cast<uint16_t>(100 + x);
            }
        }
        return sprite;
    }
};

TEST_F(DisplayTest, SpriteAtRightEdgeShowsItsLeftColumnsOnly) {
    Surface* sprite = ColumnSprite();
    EXPECT_TRUE(BlitSprite(310, 5, 16, 16, sprite));
    // At x = 310 only columns 0 to 9 fit before the edge at 320, so screen column 319 holds 100 +
    // 9 = 109. The last row is 5 + 15 = 20, and column 309, just left of the sprite, stays clear.
    EXPECT_EQ(At(310, 5), 100);
    EXPECT_EQ(At(319, 20), 109);
    EXPECT_EQ(At(309, 5), 0);
    ReleaseSurface(sprite);
}

TEST_F(DisplayTest, SpriteClipsOnEveryEdge) {
    Surface* sprite = ColumnSprite();
    struct Case {
        int x, y;
        int screenX, screenY;  // a screen pixel the sprite covers
        uint16_t expected;
    };
    // The expected value is 100 plus the sprite column under the screen pixel, which is screenX -
    // x: 0 - (-6) = 6 gives 106, 12 - 10 = 2 gives 102, and 319 - 312 = 7 gives 107.
    const Case cases[] = {
        {-6, 10, 0, 10, 106},     // left: the right part shows
        {10, -12, 10, 0, 100},    // top: the lower rows show
        {10, 232, 12, 239, 102},  // bottom: the upper rows show
        {312, 100, 319, 100, 107},
    };
    for (const Case& c : cases) {
        // Clearing before each case keeps a pixel left by the case before from passing for this
        // one.
        FillSurface(g_backBuffer, 0);
        BlitSprite(c.x, c.y, 16, 16, sprite);
        EXPECT_EQ(At(c.screenX, c.screenY), c.expected) << c.x << "," << c.y;
    }
    ReleaseSurface(sprite);
}

TEST_F(DisplayTest, SpriteEntirelyOffScreenDrawsNothing) {
    Surface* sprite = ColumnSprite();
    // The first four positions only touch the screen: a 16-pixel sprite at -16 ends just before
    // column 0, and one at 320 starts just past column 319. Lying wholly outside still counts as
    // success, not as a failed blit.
    for (auto [x, y] : {std::pair{-16, 0}, {320, 0}, {0, -16}, {0, 240}, {-4000, 9000}}) {
        EXPECT_TRUE(BlitSprite(x, y, 16, 16, sprite));
    }
    for (uint16_t pixel : g_backBuffer->pixels) {
        ASSERT_EQ(pixel, 0);
    }
    ReleaseSurface(sprite);
}

TEST_F(DisplayTest, BlackPixelsOfASpriteAreTransparent) {
    // A background other than black tells a skipped pixel from one drawn as black.
    FillSurface(g_backBuffer, 0x1234);
    Surface* sprite = ColumnSprite();
    sprite->pixels[0] = kTransparentColor;
    // FindVisiblePart has not been called for this sprite, so a surface written to directly must
    // still draw all its pixels that show.
    BlitSprite(0, 0, 16, 16, sprite);
    EXPECT_EQ(At(0, 0), 0x1234);
    EXPECT_EQ(At(1, 0), 101);
    ReleaseSurface(sprite);
}

// Sprites of every width from 1 to 20 pixels, with see-through pixels scattered through them
// and a see-through border, land exactly as pixel-by-pixel blending would put them.
TEST_F(DisplayTest, SpritesOfEveryWidthBlendLikeOnePixelAtATime) {
    // Widths 1 to 20 leave every possible remainder when a row is taken in groups of 2, 4, 8 or 16
    // pixels.
    for (int width = 1; width <= 20; ++width) {
        Surface* sprite = nullptr;
        ASSERT_TRUE(CreateSurface(width + 2, 7, &sprite));
        for (int y = 1; y < 6; ++y) {
            for (int x = 1; x <= width; ++x) {
                // The holes form diagonals: row 1 has them at x = 1, 6, 11 and 16, row 2 at x = 2,
                // 7, 12 and 17, and so on. Rows therefore differ in where their runs of visible
                // pixels start and end.
                bool seeThrough = (x * 7 + y * 3) % 5 == 0;
                // With x at most 20 and rows 40 apart, no two pixels of a sprite share a value.
                // They run from 1041 to 1220 and never equal the background, so a pixel from the
                // wrong place is noticed.
                sprite->pixels[y * (width + 2) + x] =
                    seeThrough ? kTransparentColor : static_cast<uint16_t>(1000 + x + 40 * y);
            }
        }
        // This has to follow the last write to the pixels, as the visible box and the opaque flag
        // describe the contents at the time of the call.
        FindVisiblePart(sprite);
        FillSurface(g_backBuffer, 0x1234);
        ASSERT_TRUE(BlitSprite(100, 50, width + 2, 7, sprite));
        // The loop takes in the border too, where the background must have survived.
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < width + 2; ++x) {
                uint16_t pixel = sprite->pixels[y * (width + 2) + x];
                ASSERT_EQ(At(100 + x, 50 + y), pixel != kTransparentColor ? pixel : 0x1234)
                    << "width " << width << " at " << x << "," << y;
            }
        }
        ReleaseSurface(sprite);
    }
}

TEST_F(DisplayTest, VisiblePartIsTheBoxAroundThePixelsThatShow) {
    Surface* sprite = nullptr;
    ASSERT_TRUE(CreateSurface(16, 32, &sprite));
    FindVisiblePart(sprite);
    // Nothing in a new surface shows, so its box is empty and it does not count as opaque.
    EXPECT_EQ(sprite->visible.right - sprite->visible.left, 0);
    EXPECT_FALSE(sprite->opaque);
    sprite->pixels[5 * 16 + 3] = 7;
    sprite->pixels[20 * 16 + 11] = 7;
    FindVisiblePart(sprite);
    // Right and bottom lie one past the last visible pixel: the pixels at (3, 5) and (11, 20) give
    // 3 to 12 across and 5 to 21 down.
    EXPECT_EQ(sprite->visible.left, 3);
    EXPECT_EQ(sprite->visible.top, 5);
    EXPECT_EQ(sprite->visible.right, 12);
    EXPECT_EQ(sprite->visible.bottom, 21);
    sprite->pixels.assign(sprite->pixels.size(), 7);
    FindVisiblePart(sprite);
    EXPECT_TRUE(sprite->opaque);
    ReleaseSurface(sprite);
}

// A clear is never lost: it shows under whatever does not cover the whole screen with a
// picture of its own, and only such a picture makes it needless.
TEST_F(DisplayTest, AClearShowsUnderAnythingThatDoesNotCoverTheScreen) {
    Surface* picture = nullptr;
    ASSERT_TRUE(CreateSurface(320, 240, &picture));
    picture->pixels.assign(picture->pixels.size(), 0x4444);
    FindVisiblePart(picture);
    Surface* holed = nullptr;
    ASSERT_TRUE(CreateSurface(320, 240, &holed));
    holed->pixels.assign(holed->pixels.size(), 0x5555);
    // One hole in the corner leaves the visible box at the full 320x240, since other pixels of row
    // 0 and column 0 still show. Only the opaque flag tells this picture from one that hides the
    // clear.
    holed->pixels[0] = kTransparentColor;
    FindVisiblePart(holed);
    struct Case {
        const char* what;
        int x, y;
        const Surface* source;
        uint16_t topLeft, bottomRight;
    };
    const Case cases[] = {
        {"picture over the whole screen", 0, 0, picture, 0x4444, 0x4444},
        {"picture with a see-through pixel", 0, 0, holed, 0x1111, 0x5555},
        {"picture one pixel down", 0, 1, picture, 0x1111, 0x4444},
        {"picture wholly off the screen", 0, 240, picture, 0x1111, 0x1111},
        {"nothing drawn", 0, 0, nullptr, 0x1111, 0x1111},
    };
    for (const Case& c : cases) {
        // The first clear and picture lay down 0x7777 and 0x4444, which the second clear must
        // hide. If that clear were dropped wrongly, one of the old values would show where 0x1111
        // is expected.
        FillSurface(g_backBuffer, 0x7777);
        BlitSprite(0, 0, 320, 240, picture);
        FillSurface(g_backBuffer, 0x1111);
        // The result is not checked, because the case without a source makes the blit return
        // false.
        BlitSprite(c.x, c.y, 320, 240, c.source);
        // Read the way the game does, through a lock.
        const uint16_t* bits = LockBackBuffer();
        ASSERT_NE(bits, nullptr);
        EXPECT_EQ(bits[0], c.topLeft) << c.what;
        EXPECT_EQ(bits[320 * 240 - 1], c.bottomRight) << c.what;
        UnlockBackBuffer();
    }
    // No blit follows this clear, so the flip itself must bring it to the primary surface.
    FillSurface(g_backBuffer, 0x3333);
    ASSERT_TRUE(FlipScreen());
    EXPECT_EQ(g_primarySurface->pixels[12345], 0x3333);
    ReleaseSurface(picture);
    ReleaseSurface(holed);
}

TEST_F(DisplayTest, ClipperBoundsAreTheRectangle) {
    ASSERT_NE(g_backBufferClipper, nullptr);
    const Rect& bounds = g_backBufferClipper->bounds;
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 0);
    EXPECT_EQ(bounds.right, 320);
    EXPECT_EQ(bounds.bottom, 240);
}

TEST_F(DisplayTest, FlipRefusedWhileLockedThenShowsTheBackBuffer) {
    uint16_t* bits = LockBackBuffer();
    ASSERT_NE(bits, nullptr);
    // Locking again while locked gives the same pointer. Locks are not counted: one unlock ends
    // them, and a second unlock returns false.
    EXPECT_EQ(LockBackBuffer(), bits);
    // The pitch is in bytes, 320 pixels of 2 bytes each, and not in pixels.
    EXPECT_EQ(g_backBufferPitch, 640);
    PlotPixel(3, 2, 31, 63, 31, bits, g_backBufferPitch);
    EXPECT_FALSE(FlipScreen());
    // A refused flip must leave the primary surface untouched, so the white pixel may appear there
    // only after the unlock.
    EXPECT_EQ(g_primarySurface->pixels[2 * 320 + 3], 0);
    EXPECT_TRUE(UnlockBackBuffer());
    EXPECT_FALSE(UnlockBackBuffer());
    EXPECT_TRUE(FlipScreen());
    EXPECT_EQ(g_primarySurface->pixels[2 * 320 + 3], 0xFFFF);
}

TEST_F(DisplayTest, PlotPixelPacksFiveSixFive) {
    uint16_t* bits = LockBackBuffer();
    struct Case {
        int red, green, blue;
        uint16_t expected;
    };
    // The last case is one past each channel's range and must give 0. Without masking, green 64
    // shifted by 5 would land in red's lowest bit, and blue 32 in green's.
    const Case cases[] = {
        {31, 63, 31, 0xFFFF}, {1, 0, 0, 1 << 11}, {0, 1, 0, 1 << 5}, {0, 0, 1, 1}, {32, 64, 32, 0},
    };
    for (const Case& c : cases) {
        PlotPixel(7, 9, c.red, c.green, c.blue, bits, g_backBufferPitch);
        EXPECT_EQ(At(7, 9), c.expected);
    }
    // Thirteen pixels from 290 cover 290 to 302, so the columns on both sides, 289 and 303, must
    // stay clear.
    DrawHorizontalLine(290, 78, 13, 24, 16, 0, bits, g_backBufferPitch);
    UnlockBackBuffer();
    EXPECT_EQ(At(289, 78), 0);
    EXPECT_EQ(At(290, 78), (24 << 11) | (16 << 5));
    EXPECT_EQ(At(302, 78), (24 << 11) | (16 << 5));
    EXPECT_EQ(At(303, 78), 0);
}

TEST_F(DisplayTest, BlitLargerThanItsSourceFails) {
    Surface* sprite = ColumnSprite();
    EXPECT_FALSE(BlitSprite(0, 0, 17, 16, sprite));
    EXPECT_FALSE(BlitSprite(0, 0, 16, 16, nullptr));
    ReleaseSurface(sprite);
    // ReleaseSurface also sets the caller's pointer to null.
    EXPECT_EQ(sprite, nullptr);
}

// A floor drawn again after sprites over it, in both buffers, is the floor as its pixels are now,
// however they were changed since it was last drawn.
TEST_F(DisplayTest, BackgroundDrawnAgainShowsItsPixelsAsTheyAreNow) {
    struct Case {
        const char* what;
        void (*change)(Surface* floor);
    };
    const Case cases[] = {
        {"unchanged", [](Surface*) {}},
        {"filled", [](Surface* floor) { FillSurface(floor, 0x2222); }},
        {"written and looked at",
         [](Surface* floor) {
             floor->pixels.assign(floor->pixels.size(), 0x3333);
             FindVisiblePart(floor);
         }},
    };
    for (const Case& c : cases) {
        Surface* floor = nullptr;
        ASSERT_TRUE(CreateSurface(320, 240, &floor));
        FillSurface(floor, 0x1111);
        Surface* sprite = ColumnSprite();
        for (int frame = 0; frame < 2; ++frame) {
            BlitSprite(0, 0, 320, 240, floor);
            BlitSprite(40 + frame, 50, 16, 16, sprite);
            FlipScreen();
        }
        c.change(floor);
        for (int frame = 0; frame < 2; ++frame) {
            BlitSprite(0, 0, 320, 240, floor);
            EXPECT_EQ(g_backBuffer->pixels, floor->pixels) << c.what << ", frame " << frame;
            FlipScreen();
        }
        ReleaseSurface(sprite);
        ReleaseSurface(floor);
    }
}

// A name given to the back buffer's picture holds until anything changes it or could have.
TEST_F(DisplayTest, BackBufferHoldsItsNamedPictureUntilItChanges) {
    struct Case {
        const char* what;
        void (*change)(Surface* sprite);
        bool holds;
    };
    const Case cases[] = {
        {"nothing done", [](Surface*) {}, true},
        {"a sprite drawn", [](Surface* sprite) { BlitSprite(3, 4, 16, 16, sprite); }, false},
        {"a lock of one pixel",
         [](Surface*) {
             LockBackBuffer(Rect{0, 0, 1, 1});
             UnlockBackBuffer();
         },
         false},
        {"a clear", [](Surface*) { FillSurface(g_backBuffer, 0); }, false},
        {"a surface looked at again", [](Surface* sprite) { FindVisiblePart(sprite); }, false},
        {"one flip", [](Surface*) { FlipScreen(); }, false},
        {"two flips",
         [](Surface*) {
             FlipScreen();
             FlipScreen();
         },
         true},
        {"shown with a line drawn over it",
         [](Surface*) {
             PresentPicture(g_primarySurface->pixels.data(), [] {
                 LockBackBuffer();
                 UnlockBackBuffer();
             });
         },
         true},
    };
    Surface* sprite = ColumnSprite();
    for (const Case& c : cases) {
        BlitSprite(0, 0, 16, 16, sprite);
        NameBackBuffer("table");
        c.change(sprite);
        EXPECT_EQ(BackBufferHolds("table"), c.holds) << c.what;
        EXPECT_FALSE(BackBufferHolds("another table")) << c.what;
    }
    ReleaseSurface(sprite);
}

}  // namespace

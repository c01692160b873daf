#include <gtest/gtest.h>

#include "video/display.h"

namespace {

// A fresh 320x240 screen with the one clip rectangle the game gives it.
class DisplayTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(CreateDisplay(320, 240, 16));
        const Rect screen{0, 0, 320, 240};
        g_backBufferClipper = AttachClipper(g_backBuffer, 1, &screen);
    }
    void TearDown() override { ReleaseDisplay(); }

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
    const Case cases[] = {
        {-6, 10, 0, 10, 106},     // left: the right part shows
        {10, -12, 10, 0, 100},    // top: the lower rows show
        {10, 232, 12, 239, 102},  // bottom: the upper rows show
        {312, 100, 319, 100, 107},
    };
    for (const Case& c : cases) {
        FillSurface(g_backBuffer, 0);
        BlitSprite(c.x, c.y, 16, 16, sprite);
        EXPECT_EQ(At(c.screenX, c.screenY), c.expected) << c.x << "," << c.y;
    }
    ReleaseSurface(sprite);
}

TEST_F(DisplayTest, SpriteEntirelyOffScreenDrawsNothing) {
    Surface* sprite = ColumnSprite();
    for (auto [x, y] : {std::pair{-16, 0}, {320, 0}, {0, -16}, {0, 240}, {-4000, 9000}}) {
        EXPECT_TRUE(BlitSprite(x, y, 16, 16, sprite));
    }
    for (uint16_t pixel : g_backBuffer->pixels) {
        ASSERT_EQ(pixel, 0);
    }
    ReleaseSurface(sprite);
}

TEST_F(DisplayTest, BlackPixelsOfASpriteAreTransparent) {
    FillSurface(g_backBuffer, 0x1234);
    Surface* sprite = ColumnSprite();
    sprite->pixels[0] = kTransparentColor;
    BlitSprite(0, 0, 16, 16, sprite);
    EXPECT_EQ(At(0, 0), 0x1234);
    EXPECT_EQ(At(1, 0), 101);
    ReleaseSurface(sprite);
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
    EXPECT_EQ(LockBackBuffer(), bits);
    EXPECT_EQ(g_backBufferPitch, 640);
    PlotPixel(3, 2, 31, 63, 31, bits, g_backBufferPitch);
    EXPECT_FALSE(FlipScreen());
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
    const Case cases[] = {
        {31, 63, 31, 0xFFFF}, {1, 0, 0, 1 << 11}, {0, 1, 0, 1 << 5}, {0, 0, 1, 1}, {32, 64, 32, 0},
    };
    for (const Case& c : cases) {
        PlotPixel(7, 9, c.red, c.green, c.blue, bits, g_backBufferPitch);
        EXPECT_EQ(At(7, 9), c.expected);
    }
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
    EXPECT_EQ(sprite, nullptr);
}

}  // namespace

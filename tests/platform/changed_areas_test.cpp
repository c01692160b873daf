// The rectangles the window is drawn again in: every changed pixel inside one, and changes far
// apart in rectangles of their own rather than one band across the picture.
#include "platform/picture/changed_areas.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"

namespace {

struct Pictures {
    std::vector<uint16_t> shown = std::vector<uint16_t>(kScreenWidth * kScreenHeight, 7);
    std::vector<uint16_t> next = shown;

    void Change(int x, int y) { next[y * kScreenWidth + x] ^= 0x1234; }
    void ChangeBlock(int left, int top, int size) {
        for (int y = top; y < top + size; ++y) {
            for (int x = left; x < left + size; ++x) {
                Change(x, y);
            }
        }
    }
    std::vector<PictureArea> Areas() const { return ChangedAreas(next.data(), shown.data()); }
};

bool Inside(const std::vector<PictureArea>& areas, int x, int y) {
    for (const PictureArea& area : areas) {
        if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) {
            return true;
        }
    }
    return false;
}

TEST(ChangedAreas, AlikePicturesHaveNone) {
    Pictures pictures;
    EXPECT_TRUE(pictures.Areas().empty());
}

TEST(ChangedAreas, EveryChangedPixelIsInARectangleOfThePicture) {
    Pictures pictures;
    uint32_t random = 12345;
    for (int i = 0; i < 400; ++i) {
        random = random * 1103515245u + 12345u;
        pictures.Change(static_cast<int>(random >> 8) % kScreenWidth,
                        static_cast<int>(random >> 20) % kScreenHeight);
    }
    pictures.Change(0, 0);
    pictures.Change(kScreenWidth - 1, kScreenHeight - 1);
    const std::vector<PictureArea> areas = pictures.Areas();
    for (const PictureArea& area : areas) {
        EXPECT_TRUE(area.left >= 0 && area.top >= 0 && area.right <= kScreenWidth &&
                    area.bottom <= kScreenHeight && area.left < area.right &&
                    area.top < area.bottom);
    }
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (pictures.next[y * kScreenWidth + x] != pictures.shown[y * kScreenWidth + x]) {
                ASSERT_TRUE(Inside(areas, x, y)) << x << "," << y;
            }
        }
    }
}

// Sprites in the corners: four rectangles about their size, not the whole picture.
TEST(ChangedAreas, SpritesFarApartHaveRectanglesOfTheirOwn) {
    Pictures pictures;
    const int corners[][2] = {{4, 4}, {290, 6}, {10, 200}, {300, 220}};
    for (const auto& corner : corners) {
        pictures.ChangeBlock(corner[0], corner[1], 16);
    }
    const std::vector<PictureArea> areas = pictures.Areas();
    ASSERT_EQ(areas.size(), 4u);
    for (const PictureArea& area : areas) {
        EXPECT_EQ(area.Pixels(), 16 * 16);
    }
}

// Changes a few pixels apart are drawn as one rectangle.
TEST(ChangedAreas, ChangesCloseTogetherShareARectangle) {
    Pictures pictures;
    pictures.ChangeBlock(100, 100, 8);
    pictures.ChangeBlock(112, 102, 8);
    pictures.ChangeBlock(101, 110, 4);
    const std::vector<PictureArea> areas = pictures.Areas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].left, 100);
    EXPECT_EQ(areas[0].top, 100);
    EXPECT_EQ(areas[0].right, 120);
    EXPECT_EQ(areas[0].bottom, 114);
}

}  // namespace

// The play screen: the stomach meter's lines and the points number's place.
#include "play/play_screen.h"

#include "screens/screen_art.h"
#include "tests/play/play_fixture.h"

namespace {

uint16_t BackBufferPixel(int x, int y) {
    return g_backBuffer->pixels[y * 320 + x];
}

uint16_t MeterColor(int red) {
    return static_cast<uint16_t>(red << 11 | 16 << 5);
}

struct MeterCase {
    int16_t level;
    std::vector<int> reds;  // of the lines from the top one down
};

class MeterTest : public PlayTest, public testing::WithParamInterface<MeterCase> {};

// Seen without the frame picture that is drawn over the lines.
TEST_P(MeterTest, LinesFromTheBottomWithTheTopThreeLighter) {
    const MeterCase& c = GetParam();
    struct FrameAside {
        Surface* frame = g_stomachFrame;
        FrameAside() { g_stomachFrame = nullptr; }
        ~FrameAside() { g_stomachFrame = frame; }
    } aside;
    DrawFloorAndMeter(0);
    std::vector<uint16_t> empty(g_backBuffer->pixels.begin(), g_backBuffer->pixels.end());
    DrawFloorAndMeter(c.level);
    for (int i = 0; i < c.level; ++i) {
        int y = kMeterBottomY - (c.level - 1) + i;
        for (int x = kMeterX; x < kMeterX + kMeterLineWidth; ++x) {
            ASSERT_EQ(BackBufferPixel(x, y), MeterColor(c.reds[i])) << x << "," << y;
        }
        EXPECT_NE(BackBufferPixel(kMeterX - 1, y), MeterColor(c.reds[i]));
        EXPECT_NE(BackBufferPixel(kMeterX + kMeterLineWidth, y), MeterColor(c.reds[i]));
    }
    // Nothing above the top line changes.
    for (int y = 0; y <= kMeterBottomY - c.level; ++y) {
        for (int x = 0; x < 320; ++x) {
            ASSERT_EQ(BackBufferPixel(x, y), empty[y * 320 + x]) << x << "," << y;
        }
    }
}

std::vector<int> FullMeter() {
    std::vector<int> reds(60, 24);
    reds[0] = 30;
    reds[1] = 28;
    reds[2] = 26;
    return reds;
}

INSTANTIATE_TEST_SUITE_P(Levels, MeterTest,
                         testing::Values(MeterCase{0, {}}, MeterCase{1, {30}},
                                         MeterCase{2, {30, 28}}, MeterCase{3, {30, 28, 26}},
                                         MeterCase{5, {30, 28, 26, 24, 24}},
                                         MeterCase{60, FullMeter()}));

// The leftmost column the number takes on the play screen.
int PointsLeftEdge(int32_t value) {
    g_pointsPopup = PointsPopup{0, 100, 60, 0, 0};
    DrawPlayScreen();
    std::vector<uint16_t> without(g_backBuffer->pixels.begin(), g_backBuffer->pixels.end());
    g_pointsPopup = PointsPopup{value, 100, 60, 0, 1};
    DrawPlayScreen();
    for (int x = 0; x < 320; ++x) {
        for (int y = 60; y < 80; ++y) {
            if (BackBufferPixel(x, y) != without[y * 320 + x]) {
                return x;
            }
        }
    }
    return -1;
}

// Numbers from 100 on start 3 pixels further left, from 1000 on 6, so they stay over Poo.
TEST_F(PlayTest, LongerPointsNumbersStartFurtherLeft) {
    StartPlaying();
    int one = PointsLeftEdge(1);
    ASSERT_GE(one, 100);
    EXPECT_EQ(PointsLeftEdge(10), one);
    EXPECT_EQ(PointsLeftEdge(100), one - 3);
    EXPECT_EQ(PointsLeftEdge(1000), one - 6);
    EXPECT_EQ(PointsLeftEdge(10000), one - 6);
}

}  // namespace

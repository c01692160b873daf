// The play screen: the stomach meter's lines, the TIME clock, the BONUS box, the points number's
// place and look, and the secret picture.
#include "play/play_screen.h"

#include <string>
#include <utility>

#include "art/screen_art.h"
#include "tests/play/play_fixture.h"
#include "video/font.h"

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

struct Area {
    int left, top, width, height;
};

bool SameIn(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, Area area) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (a[y * 320 + x] != b[y * 320 + x]) {
                return false;
            }
        }
    }
    return true;
}

std::vector<uint16_t> BackBuffer() {
    return std::vector<uint16_t>(g_backBuffer->pixels.begin(), g_backBuffer->pixels.end());
}

struct ClockShowCase {
    int16_t minutes, seconds;
    const char* shownMinutes;
    const char* shownSeconds;
};

class ClockShowTest : public PlayTest, public testing::WithParamInterface<ClockShowCase> {};

// Each part reads as two digits at the score's advance: "0" and the number one advance further
// on for 1 to 9, "00" for none.
TEST_P(ClockShowTest, MinutesAndSecondsShowTwoDigitsEach) {
    StartPlaying();
    const ClockShowCase& c = GetParam();
    g_clockMinutes = c.minutes;
    g_clockSeconds = c.seconds;
    DrawPlayScreen();
    std::vector<uint16_t> shown = BackBuffer();

    DrawFloorAndMeter(static_cast<int16_t>(g_meterLevel));
    SetCharAdvance(7);
    SetTextBox(278, 162, 350, 182);
    DrawText(c.shownMinutes);
    SetTextBox(297, 162, 350, 182);
    DrawText(c.shownSeconds);
    std::vector<uint16_t> expected = BackBuffer();
    EXPECT_TRUE(SameIn(shown, expected, Area{278, 162, 42, 18}));
}

INSTANTIATE_TEST_SUITE_P(
    Times, ClockShowTest,
    testing::Values(ClockShowCase{0, 0, "00", "00"}, ClockShowCase{7, 5, "07", "05"},
                    ClockShowCase{1, 9, "01", "09"}, ClockShowCase{10, 0, "10", "00"},
                    ClockShowCase{0, 42, "00", "42"}, ClockShowCase{99, 59, "99", "59"}));

struct BonusCase {
    std::vector<int16_t> slots;  // Poo's three condiment slots, oldest first
};

class BonusTest : public PlayTest, public testing::WithParamInterface<BonusCase> {};

// Each condiment carried shows its icon, 12 pixels further right per slot; none leaves the box
// as the floor picture has it.
TEST_P(BonusTest, CondimentIconsShowInTheirSlots) {
    StartPlaying();
    const std::vector<int16_t>& slots = GetParam().slots;
    for (int i = 0; i < 3; ++i) {
        g_poo->condiments[i] = slots[i];
    }
    DrawPlayScreen();
    std::vector<uint16_t> shown = BackBuffer();

    DrawFloorAndMeter(static_cast<int16_t>(g_meterLevel));
    for (int i = 0; i < 3; ++i) {
        if (slots[i] != kNoCondiment) {
            BlitSprite(277 + 12 * i, 181, 16, 32, g_condimentIcons[slots[i] - 12]);
        }
    }
    std::vector<uint16_t> expected = BackBuffer();
    EXPECT_TRUE(SameIn(shown, expected, Area{270, 181, 50, 32}));
}

constexpr int16_t kNo = kNoCondiment;

INSTANTIATE_TEST_SUITE_P(Slots, BonusTest,
                         testing::Values(BonusCase{{kNo, kNo, kNo}}, BonusCase{{12, kNo, kNo}},
                                         BonusCase{{kNo, kNo, 15}}, BonusCase{{13, 14, kNo}},
                                         BonusCase{{12, 13, 15}}, BonusCase{{15, 15, 14}}));

// The number takes whatever advance the previous frame left: the score's 7 while the game runs,
// the message's 10 while "You lost! Press Enter!" shows.
TEST_F(PlayTest, PointsNumberKeepsTheAdvanceOfThePreviousFrame) {
    StartPlaying();
    for (auto [phase, advance] : {std::pair{PhasePlaying, 7}, std::pair{PhaseLost, 10}}) {
        g_modeState = phase;
        g_pointsPopup = PointsPopup{0, 100, 60, 0, 0};
        DrawPlayScreen();
        std::vector<uint16_t> expected = BackBuffer();
        g_pointsPopup = PointsPopup{818, 100, 60, 0, 1};
        DrawPlayScreen();
        std::vector<uint16_t> shown = BackBuffer();

        g_backBuffer->pixels.assign(expected.begin(), expected.end());
        SetCharAdvance(advance);
        SetLineHeight(13);
        SetTextBox(97, 60, 150, 80);
        DrawNumber(818);
        expected = BackBuffer();
        EXPECT_TRUE(SameIn(shown, expected, Area{90, 60, 60, 20})) << "advance " << advance;
    }
}

enum class SecretPhase { Playing, Lost, Pause, NameEntry };

class SecretPictureTest : public PlayTest, public testing::WithParamInterface<SecretPhase> {};

// The secret picture shows at the side of the panel, over whatever the phase draws.
TEST_P(SecretPictureTest, ShowsInEveryPhaseOfPlay) {
    StartPlaying();
    SecretPhase phase = GetParam();
    if (phase == SecretPhase::Lost || phase == SecretPhase::Pause) {
        LoseGame();
    }
    if (phase == SecretPhase::Pause) {
        Pass({DIK_RETURN});
        ASSERT_EQ(g_modeState, PhaseGameOverPause);
    }
    if (phase == SecretPhase::NameEntry) {
        ReachNameEntry();
        Passes(430);  // the picture at rest, with its texts
    }
    g_secretTimer = 5;
    Pass();
    EXPECT_EQ(g_secretTimer, 4);
    std::vector<uint16_t> shown = Screen();
    g_secretTimer = 0;
    DrawPlayScreen();
    std::vector<uint16_t> without = BackBuffer();
    BlitSprite(285, 88, 29, 42, g_secretPicture);
    std::vector<uint16_t> expected = BackBuffer();
    EXPECT_FALSE(SameIn(without, expected, Area{285, 88, 29, 42}));
    EXPECT_TRUE(SameIn(shown, expected, Area{0, 0, 320, 240}));
}

INSTANTIATE_TEST_SUITE_P(Phases, SecretPictureTest,
                         testing::Values(SecretPhase::Playing, SecretPhase::Lost,
                                         SecretPhase::Pause, SecretPhase::NameEntry));

}  // namespace

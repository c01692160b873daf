// The play screen: the stomach meter's lines, the TIME clock, the BONUS box, the points number's
// place and look, and the secret picture.
#include "play/play_screen.h"

#include <string>
#include <utility>

#include "art/screen_art.h"
#include "tests/play/play_fixture.h"
#include "tests/support/screen_area.h"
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

bool SameIn(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, ScreenArea area) {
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

// The references below are hashes of pictures looked at (as SaveArea writes them) when made.
struct ClockShowCase {
    int16_t minutes, seconds;
    const char* reads;  // what the reference picture shows
    uint64_t hash;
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
    const std::vector<uint16_t> shown = BackBuffer();
    const ScreenArea clock{278, 162, 42, 18};
    EXPECT_EQ(AreaHash(shown, clock), c.hash)
        << "not " << c.reads << ": see "
        << SaveArea(shown, clock,
                    "clock-" + std::to_string(c.minutes) + "-" + std::to_string(c.seconds));
}

INSTANTIATE_TEST_SUITE_P(Times, ClockShowTest,
                         testing::Values(ClockShowCase{0, 0, "00:00", 0x5a93b47849780b49ULL},
                                         ClockShowCase{7, 5, "07:05", 0x0595c42a0b5cfbebULL},
                                         ClockShowCase{1, 9, "01:09", 0x3cab20c8c0397383ULL},
                                         ClockShowCase{10, 0, "10:00", 0xb14f6e1b4bc29a53ULL},
                                         ClockShowCase{0, 42, "00:42", 0x9bc2878658c58edbULL},
                                         ClockShowCase{99, 59, "99:59", 0xebe9febea1be8ebeULL}));

struct BonusCase {
    std::vector<int16_t> slots;  // Poo's three condiment slots, oldest first
    uint64_t hash;               // of the BONUS box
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
    const std::vector<uint16_t> shown = BackBuffer();
    const ScreenArea box{270, 181, 50, 32};
    std::string name = "bonus";
    for (int16_t slot : slots) {
        name += "-" + std::to_string(slot);
    }
    EXPECT_EQ(AreaHash(shown, box), GetParam().hash) << "shown in " << SaveArea(shown, box, name);
}

constexpr int16_t kNo = kNoCondiment;

INSTANTIATE_TEST_SUITE_P(Slots, BonusTest,
                         testing::Values(BonusCase{{kNo, kNo, kNo}, 0x4aac55cac6d27661ULL},
                                         BonusCase{{12, kNo, kNo}, 0x39a4715ed86431b1ULL},
                                         BonusCase{{kNo, kNo, 15}, 0x55ca290740263cc5ULL},
                                         BonusCase{{13, 14, kNo}, 0x4b3f81fd16f5eb41ULL},
                                         BonusCase{{12, 13, 15}, 0x35288eebc4b0793fULL},
                                         BonusCase{{15, 15, 14}, 0xc876c83b3ccc52ebULL}));

// The number takes whatever advance the previous frame left: the score's 7 while the game runs,
// the message's 10 while "You lost! Press Enter!" shows.
TEST_F(PlayTest, PointsNumberKeepsTheAdvanceOfThePreviousFrame) {
    StartPlaying();
    for (auto [phase, hash] : {std::pair{PhasePlaying, 0xa5976041c13d4693ULL},
                               std::pair{PhaseLost, 0xdbf52f6eb522c442ULL}}) {
        g_modeState = phase;
        g_pointsPopup = PointsPopup{0, 100, 60, 0, 0};
        DrawPlayScreen();
        g_pointsPopup = PointsPopup{818, 100, 60, 0, 1};
        DrawPlayScreen();
        const std::vector<uint16_t> shown = BackBuffer();
        const ScreenArea number{90, 60, 60, 20};
        EXPECT_EQ(AreaHash(shown, number), hash)
            << "shown in " << SaveArea(shown, number, "points-" + std::to_string(phase));
    }
}

// Those lying on the floor are drawn before the cells: the cops in their order, each over the
// ones before it, and the Chef over them all.
TEST_F(PlayTest, TheChefLiesOverTheCopsAndEachCopOverTheOnesBefore) {
    StartPlaying();
    g_activeCops = 2;
    g_map->ClearBlocked(g_chef->tileX, g_chef->tileY);
    g_map->ClearOccupant(g_chef->tileX, g_chef->tileY);
    struct Case {
        const char* what;
        Walker* under;
        Walker* over;
    };
    for (const Case& c : {Case{"the Chef over a cop", g_cops[0], g_chef},
                          Case{"a cop over the one before", g_cops[0], g_cops[1]},
                          Case{"the Chef over a cop after him", g_cops[1], g_chef}}) {
        for (Walker* walker : {c.under, c.over}) {
            walker->state = WalkerLying;
            walker->frame = 0;
            walker->stepCount = 1000;
            walker->pixelX = 80;
            walker->pixelY = 144;
        }
        Pass();
        EXPECT_TRUE(Shows(c.over->frameSets[WalkerLying].frames[c.over->frame], 81, 159)) << c.what;
        EXPECT_FALSE(Shows(c.under->frameSets[WalkerLying].frames[c.under->frame], 81, 159))
            << c.what;
        for (Walker* walker : {c.under, c.over}) {
            walker->state = WalkerStand;
            walker->pixelX = kCopStartPixelX;
            walker->pixelY = kCopStartPixelY;
        }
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
    EXPECT_TRUE(Shows(g_secretPicture, 285, 88));
    // Nothing else changes.
    g_secretTimer = 0;
    DrawPlayScreen();
    const std::vector<uint16_t> without = BackBuffer();
    const ScreenArea picture{285, 88, 29, 42};
    for (ScreenArea around : {ScreenArea{0, 0, 320, 88}, ScreenArea{0, 130, 320, 110},
                              ScreenArea{0, 88, 285, 42}, ScreenArea{314, 88, 6, 42}}) {
        EXPECT_TRUE(SameIn(shown, without, around)) << around.left << "," << around.top;
    }
    EXPECT_FALSE(SameIn(shown, without, picture));
}

INSTANTIATE_TEST_SUITE_P(Phases, SecretPictureTest,
                         testing::Values(SecretPhase::Playing, SecretPhase::Lost,
                                         SecretPhase::Pause, SecretPhase::NameEntry));

}  // namespace

// A new game: the actors at their places and the 400 steps of READY? and Begin!.
#include <utility>

#include "actors/chef.h"
#include "actors/cop.h"
#include "tests/play/play_fixture.h"

namespace {

struct Area {
    int left, top, width, height;
    bool Holds(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

constexpr Area kReadyArea{100, 107, 75, 25};
constexpr Area kBeginArea{69, 100, 135, 42};

// Whether the picture differs from the bare floor inside the area, and whether it does outside.
std::pair<bool, bool> Differences(const std::vector<uint16_t>& shown,
                                  const std::vector<uint16_t>& bare, Area area) {
    std::pair<bool, bool> found{false, false};
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (shown[y * 320 + x] != bare[y * 320 + x]) {
                (area.Holds(x, y) ? found.first : found.second) = true;
            }
        }
    }
    return found;
}

TEST_F(PlayTest, GameStartPlacesEveryoneAndLoadsTheCookingTune) {
    g_activeCops = 3;
    g_clockMinutes = 5;
    g_clockSeconds = 7;
    StartGame();
    EXPECT_EQ(g_activeCops, 0);
    EXPECT_EQ(g_clockMinutes, 0);
    EXPECT_EQ(g_clockSeconds, 0);
    ASSERT_NE(g_map, nullptr);
    EXPECT_EQ(g_map->OccupantKind(kDoorX, kDoorY), KindPoo);
    EXPECT_EQ(g_map->OccupantKind(13, 7), KindChef);
    EXPECT_TRUE(g_map->IsBlocked(13, 7));
    EXPECT_EQ(g_poo->pixelX, 128);
    EXPECT_EQ(g_poo->pixelY, 0);
    EXPECT_EQ(g_poo->facing, DirDown);
    EXPECT_EQ(g_chef->pixelX, 208);
    EXPECT_EQ(g_chef->pixelY, 112);
    for (const Cop* cop : g_cops) {
        EXPECT_EQ(cop->pixelX, 128);
        EXPECT_EQ(cop->pixelY, -48);
    }
    EXPECT_EQ(g_music->fileName.find("cooking.mp3") != std::string::npos, true);
    EXPECT_FALSE(g_music->IsPlaying());
}

// READY? on steps 1 to 299 with its sound on step 1, Begin! on 300 to 399 with its sound on 300,
// play from step 400 on the bare floor; the clock stands and Escape is not read meanwhile.
TEST_F(PlayTest, GetReadyRunsItsFourHundredSteps) {
    StartGame();
    std::vector<std::vector<uint16_t>> screens;
    std::vector<std::pair<bool, bool>> readyAndBegin;
    for (int step = 1; step <= 400; ++step) {
        ASSERT_EQ(g_modeState, PhaseGetReady) << "step " << step;
        Pass(step == 150 ? std::initializer_list<uint8_t>{DIK_ESCAPE}
                         : std::initializer_list<uint8_t>{});
        readyAndBegin.push_back({Played(SndReady), Played(SndBegin)});
        screens.push_back(Screen());
        if (step == 1) {
            EXPECT_TRUE(g_music->IsPlaying());
        }
        if (step < 400) {
            EXPECT_EQ(g_readySteps, step);
        }
    }
    EXPECT_EQ(g_gameMode, ModePlay);
    EXPECT_EQ(g_modeState, PhasePlaying);
    EXPECT_EQ(g_readySteps, 0);
    EXPECT_EQ(g_readyFrame, 0);
    EXPECT_EQ(g_readyFrameClock, 0u);
    EXPECT_EQ(g_clockMinutes, 0);
    EXPECT_EQ(g_clockSeconds, 0);
    EXPECT_EQ(g_activeCops, 0);

    const std::vector<uint16_t>& bare = screens[399];
    struct Mark {
        int step;
        Area area;
    };
    for (Mark mark : {Mark{1, kReadyArea}, Mark{150, kReadyArea}, Mark{299, kReadyArea},
                      Mark{300, kBeginArea}, Mark{399, kBeginArea}}) {
        auto [inside, outside] = Differences(screens[mark.step - 1], bare, mark.area);
        EXPECT_TRUE(inside) << "step " << mark.step;
        EXPECT_FALSE(outside) << "step " << mark.step;
    }
    for (int step = 1; step <= 400; ++step) {
        EXPECT_EQ(readyAndBegin[step - 1].first, step == 1) << "step " << step;
        EXPECT_EQ(readyAndBegin[step - 1].second, step == 300) << "step " << step;
    }
}

// The READY? pictures change every 50 milliseconds, at most once a step, 0, 1, 2, 0, ...
TEST_F(PlayTest, ReadyPicturesFollowRealTime) {
    StartGame();
    std::vector<int16_t> shown;
    for (int step = 0; step < 12; ++step) {
        Pass();
        shown.push_back(g_readyFrame);
    }
    // Frames of 16 or 17 ms: a change in every third step.
    EXPECT_EQ(shown, (std::vector<int16_t>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1}));
}

}  // namespace

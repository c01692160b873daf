// F12's line at the foot of the picture, as the player sees it: on the title, in play and in a
// pause, for a couple of seconds, below the restaurant's floor, and never in the game's own
// pictures. Each case plays twice, once without F12, and the two runs are set side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/notice.h"
#include "tests/support/scratch_run.h"
#include "tests/support/screen_area.h"

namespace {

constexpr int kBandTop = 223;
constexpr ScreenArea kBand{0, kBandTop, kScreenWidth, kScreenHeight - kBandTop};
constexpr int kPassesWatched = 200;  // three and a third seconds

struct Frame {
    std::vector<uint16_t> shown;  // what the player sees
    std::vector<uint16_t> game;   // the game's own picture, which screenshots keep
    std::string notice;           // the line to show
};

bool SameRows(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int from, int to) {
    return std::equal(a.begin() + from * kScreenWidth, a.begin() + to * kScreenWidth,
                      b.begin() + from * kScreenWidth);
}

void ReachTitle(GameRunner& run) {
    run.SkipIntro();
    run.Passes(100);
}

void ReachPlay(GameRunner& run) {
    run.SkipIntro();
    run.Choose(ItemNewGame);
    while (g_gameMode != ModePlay || g_modeState != PhasePlaying) {
        run.Pass();
    }
    run.Passes(60);
}

void ReachPause(GameRunner& run) {
    ReachPlay(run);
    run.Pass({DIK_P});
    run.Pass();
}

// The frames from the pass in which F12 is pressed, or not, on.
std::vector<Frame> Play(void (*reach)(GameRunner&), bool pressF12) {
    ScratchRun run;
    run.Reset(BuildFolder());
    reach(run);
    std::vector<Frame> frames;
    for (int pass = 0; pass < kPassesWatched; ++pass) {
        run.Pass(pass == 0 && pressF12 ? std::vector<uint8_t>{DIK_F12} : std::vector<uint8_t>{});
        frames.push_back({run.Screen(), g_primarySurface->pixels, ScreenNotice()});
    }
    return frames;
}

struct Case {
    const char* what;
    void (*reach)(GameRunner&);
    const char* line;
    uint64_t band;  // the band's hash, of a picture looked at when it was made
};

class ScreenshotLine : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenshotLine, ShowsBelowTheFloorForACoupleOfSecondsAndNeverInTheGamesPictures) {
    const Case& c = GetParam();
    std::vector<Frame> without = Play(c.reach, false);
    std::vector<Frame> with = Play(c.reach, true);
    EXPECT_EQ(with[0].notice, c.line);
    EXPECT_EQ(without[0].notice, "");
    EXPECT_EQ(AreaHash(with[0].shown, kBand), c.band)
        << "shown in " << SaveArea(with[0].shown, kBand, std::string("f12-line-") + c.what);
    for (size_t i = 0; i < with.size(); ++i) {
        SCOPED_TRACE("pass " + std::to_string(i));
        ASSERT_EQ(with[i].game, without[i].game) << "the game's own picture as without F12";
        ASSERT_TRUE(SameRows(with[i].shown, without[i].shown, 0, kBandTop))
            << "the picture above the band as without F12";
    }
    // Two seconds on it is still there, a second later gone.
    EXPECT_EQ(AreaHash(with[120].shown, kBand), c.band);
    EXPECT_EQ(with[180].shown, without[180].shown);
    EXPECT_EQ(with[kPassesWatched - 1].shown, without[kPassesWatched - 1].shown);
}

// The lines name the files each case saves, by the machine's time when F12 goes down.
const Case kCases[] = {
    {"title", ReachTitle, "Saved screenshots/poo-2000-01-01_00-00-12.png", 10413461213755554085u},
    {"play", ReachPlay, "Saved screenshots/poo-2000-01-01_00-00-18.png", 11849792567849162049u},
    {"pause", ReachPause, "Saved screenshots/poo-2000-01-01_00-00-18.png", 11849792567849162049u},
};

INSTANTIATE_TEST_SUITE_P(F12, ScreenshotLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

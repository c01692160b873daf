// The pause as the player meets it: the picture it shows, the keys held on coming back, P as a
// letter of a name.
#include "tests/play/play_fixture.h"

namespace {

TEST_F(PlayTest, ThePausedPictureIsTheLastOneDimmedWithTheWordInTheMiddle) {
    StartPlaying();
    Frames(30, {DIK_RIGHT});
    Frame();
    std::vector<uint16_t> shown = Screen();
    HeadlessSetWindowActive(false);
    Frame();
    std::vector<uint16_t> paused = Screen();
    int word = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            uint16_t dimmed = static_cast<uint16_t>((shown[y * 320 + x] >> 1) & 0x7bef);
            bool inWord = x >= 130 && x < 190 && y >= 112 && y < 128;
            if (!inWord) {
                ASSERT_EQ(paused[y * 320 + x], dimmed) << x << "," << y;
            } else if (paused[y * 320 + x] != dimmed) {
                ++word;
            }
        }
    }
    EXPECT_GT(word, 60);  // the six letters' strokes
    Frames(10);
    EXPECT_EQ(Screen(), paused);
}

TEST_F(PlayTest, KeysHeldOnComingBackAreNoPressesUntilLetGo) {
    StartPlaying();
    LoseGame();
    Frames(20);
    HeadlessSetWindowActive(false);
    Frames(5, {DIK_RETURN});
    HeadlessSetWindowActive(true);
    Frames(5, {DIK_RETURN});
    EXPECT_EQ(g_modeState, PhaseLost);
    Frame();
    Frame({DIK_RETURN});
    EXPECT_EQ(g_modeState, PhaseGameOverPause);
}

TEST_F(PlayTest, PIsALetterOfTheNameAndPauseStillPauses) {
    StartPlaying();
    ReachNameEntry();
    Frame({DIK_P});
    Frame();
    EXPECT_STREQ(g_playerName, "p");
    std::vector<uint16_t> typing = Screen();
    Frame({DIK_PAUSE});
    Frame({DIK_A});
    EXPECT_STREQ(g_playerName, "p");
    EXPECT_NE(Screen(), typing);
    Frame({DIK_PAUSE});
    Frame();
    Frame({DIK_A});
    EXPECT_STREQ(g_playerName, "pa");
}

TEST_F(PlayTest, PInTheMenusDoesNotPause) {
    Frame({DIK_P});
    int32_t timer = g_menuTimer;
    Frames(5, {DIK_P});
    Frames(5);
    EXPECT_EQ(g_menuTimer, timer + 10);
}

}  // namespace

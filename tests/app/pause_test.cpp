// The pause as the player meets it: the picture it shows, the keys held on coming back, P as a
// letter of a name.
#include "tests/play/play_fixture.h"

namespace {

TEST_F(PlayTest, ThePausedPictureIsTheLastOneDimmedWithTheWordInTheMiddleOnBlack) {
    StartPlaying();
    Passes(30, {DIK_RIGHT});
    Pass();
    std::vector<uint16_t> shown = Screen();
    HeadlessSetWindowActive(false);
    Pass();
    std::vector<uint16_t> paused = Screen();
    int word = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            uint16_t dimmed = static_cast<uint16_t>((shown[y * 320 + x] >> 1) & 0x7bef);
            bool inBox = x >= 124 && x < 196 && y >= 106 && y < 134;
            bool inWord = x >= 130 && x < 190 && y >= 112 && y < 128;
            if (!inBox) {
                ASSERT_EQ(paused[y * 320 + x], dimmed) << x << "," << y;
            } else if (paused[y * 320 + x] != 0) {
                ASSERT_TRUE(inWord) << x << "," << y;
                ++word;
            }
        }
    }
    EXPECT_GT(word, 60);  // the six letters' strokes
    Passes(10);
    EXPECT_EQ(Screen(), paused);
}

TEST_F(PlayTest, KeysHeldOnComingBackAreNoPressesUntilLetGo) {
    StartPlaying();
    LoseGame();
    Passes(20);
    HeadlessSetWindowActive(false);
    Passes(5, {DIK_RETURN});
    HeadlessSetWindowActive(true);
    Passes(5, {DIK_RETURN});
    EXPECT_EQ(g_modeState, PhaseLost);
    Pass();
    Pass({DIK_RETURN});
    EXPECT_EQ(g_modeState, PhaseGameOverPause);
}

TEST_F(PlayTest, PIsALetterOfTheNameAndPauseStillPauses) {
    StartPlaying();
    ReachNameEntry();
    Pass({DIK_P});
    Pass();
    EXPECT_STREQ(g_playerName, "p");
    std::vector<uint16_t> typing = Screen();
    Pass({DIK_PAUSE});
    Pass({DIK_A});
    EXPECT_STREQ(g_playerName, "p");
    EXPECT_NE(Screen(), typing);
    Pass({DIK_PAUSE});
    Pass();
    Pass({DIK_A});
    EXPECT_STREQ(g_playerName, "pa");
}

TEST_F(PlayTest, PInTheMenusDoesNotPause) {
    Pass({DIK_P});
    int32_t timer = g_menuTimer;
    Passes(5, {DIK_P});
    Passes(5);
    EXPECT_EQ(g_menuTimer, timer + 10);
}

}  // namespace

namespace {

// Keys of the player's own for the pause replace P and Pause; in the name entry one that types
// a character is a letter, as P is, and one that types nothing pauses there too.
TEST_F(PlayTest, ThePlayersOwnPauseKeysPause) {
    g_settings.keys[ActionPause] = {DIK_TAB, DIK_Q};
    auto pauses = [&](uint8_t key) {
        Pass({key});
        Pass();
        std::vector<uint16_t> after = Screen();
        Passes(10);
        bool paused = Screen() == after;
        if (paused) {
            Pass({key});
            Pass();
        }
        return paused;
    };
    StartPlaying();
    Passes(30);
    EXPECT_TRUE(pauses(DIK_TAB));
    EXPECT_TRUE(pauses(DIK_Q));
    EXPECT_FALSE(pauses(DIK_P));
    EXPECT_FALSE(pauses(DIK_PAUSE));
    g_poo->score = 500;
    ReachNameEntry();
    Passes(5);
    EXPECT_TRUE(pauses(DIK_TAB));
    EXPECT_FALSE(pauses(DIK_Q));
    EXPECT_STREQ(g_playerName, "q");
    g_settings = Settings{};
}

}  // namespace

// The player's music volume holds for every tune of a run, not only for the one playing when it
// was set.
#include "audio/music_player.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

using MusicVolume = GameRun;

// One run goes from the menu to the high score table through four tunes, with the volume set only
// during the first.
TEST_F(MusicVolume, EveryTuneOfARunPlaysAtThePlayersVolume) {
    ResetHighScores(0);
    // Scores of -10, -20 and so on let even a game with 0 points into the table, which leads to
    // the name entry below.
    for (int i = 0; i < kHighScoreCount; ++i) {
        g_highScores.scores[i] = -10 * (i + 1);
    }
    ASSERT_TRUE(SaveHighScores());
    SkipIntro();
    Pass({DIK_M});
    // Three steps of 1000 take 9000 to 6000, and 6000 - 10000 gives -4000.
    for (int press = 0; press < 3; ++press) {
        Pass({DIK_MINUS});
        Pass();
    }
    ASSERT_EQ(g_musicVolume, 6000);
    EXPECT_EQ(HeadlessMusicVolume(), -4000);

    Pass({DIK_RETURN});
    ASSERT_EQ(g_gameMode, ModeGameStart);
    Pass();
    EXPECT_EQ(g_music->fileName, "music/cooking.mp3");
    EXPECT_EQ(HeadlessMusicVolume(), -4000);

    // The game is lost without a key pressed; the limit keeps a game that never ends from hanging
    // the test.
    for (int i = 0; i < 5000 && !(g_gameMode == ModePlay && g_modeState == PhaseLost); ++i) {
        Pass();
    }
    ASSERT_EQ(g_modeState, PhaseLost);
    Pass({DIK_RETURN});
    EXPECT_EQ(g_music->fileName, "music/gameover.mp3");
    EXPECT_EQ(HeadlessMusicVolume(), -4000);

    for (int i = 0; i < 500 && g_modeState != PhaseNameEntry; ++i) {
        Pass({DIK_RETURN});
    }
    ASSERT_EQ(g_modeState, PhaseNameEntry);
    // Lets go of Enter, so that the next press is a fresh one.
    Pass();
    Pass({DIK_RETURN});
    ASSERT_EQ(g_gameMode, ModeHighScores);
    EXPECT_EQ(g_music->fileName, "music/highscore.mp3");
    EXPECT_EQ(HeadlessMusicVolume(), -4000);
}

}  // namespace

// A whole run through the game's own paths: a lost game whose score enters the table, the table
// screen, the window closed, and the next run that reads the entry back.
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

using WholeRun = GameRun;

TEST_F(WholeRun, EntryOfAFinishedGameIsReadByTheNextRun) {
    // A table any finished game beats, even one that scored nothing.
    ResetHighScores(0);
    for (int i = 0; i < kHighScoreCount; ++i) {
        g_highScores.scores[i] = -10 * (i + 1);
    }
    WriteText(folder_.Path() + "HIGHSCORE.DAT", FormatTable(g_highScores));

    Start();
    Pass();
    Pass({DIK_RETURN});
    ASSERT_EQ(g_gameMode, ModeGameStart);
    for (int i = 0; i < 5000 && !(g_gameMode == ModePlay && g_modeState == PhaseLost); ++i) {
        Pass();
    }
    ASSERT_EQ(g_modeState, PhaseLost);
    // Enter held from the lost message through the pause does not confirm the name.
    for (int i = 0; i < 500 && g_modeState != PhaseNameEntry; ++i) {
        Pass({DIK_RETURN});
    }
    ASSERT_EQ(g_modeState, PhaseNameEntry);
    for (int i = 0; i < 10; ++i) {
        Pass({DIK_RETURN});
    }
    ASSERT_EQ(g_modeState, PhaseNameEntry);
    for (uint8_t key : {DIK_Z, DIK_E, DIK_D}) {
        Pass({key});
        Pass();
    }
    Pass({DIK_RETURN});
    ASSERT_EQ(g_gameMode, ModeHighScores);
    EXPECT_STREQ(g_highScores.names[0], "zed");
    EXPECT_EQ(g_highScores.scores[0], 0);
    for (int i = 0; i < 10; ++i) {
        Pass({DIK_RETURN});
        EXPECT_EQ(g_gameMode, ModeHighScores);
    }

    CloseWindowAndFinish();

    ResetHighScores(1);
    Start();
    Pass();
    EXPECT_STREQ(g_highScores.names[0], "zed");
    EXPECT_EQ(g_highScores.scores[0], 0);
    EXPECT_STREQ(g_highScores.names[1], "Welcome");
    EXPECT_EQ(g_highScores.scores[9], -90);
}

}  // namespace

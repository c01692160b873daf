// One press of Enter or Escape acts on one screen only, however long it is held.
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

using KeyLatch = GameRun;

TEST_F(KeyLatch, KeysHeldThroughLoadingAreFreshInTheMenu) {
    Start();
    Pass({DIK_RETURN});
    EXPECT_EQ(g_gameMode, ModeMenu);
    EXPECT_EQ(g_keyLatch, 0);
    Pass({DIK_RETURN});
    EXPECT_EQ(g_gameMode, ModeGameStart);
}

TEST_F(KeyLatch, HelpOpenedWithEnterStaysOnItsFirstPage) {
    SkipIntro();
    Choose(ItemHelp);
    for (int i = 0; i < 5; ++i) {
        Pass({DIK_RETURN});
        EXPECT_EQ(g_gameMode, ModeHelp);
        EXPECT_EQ(g_modeState, 0);
    }
    Pass();
    Pass({DIK_RETURN});
    EXPECT_EQ(g_modeState, 1);
}

// Escape that leaves help or a game, or Escape or Enter that leaves the table, is still held in
// the menu: it neither quits nor chooses until it has been let go.
TEST_F(KeyLatch, KeyThatReturnsToTheMenuIsNotTakenAgain) {
    struct Case {
        MenuItem entry;
        uint8_t leaveKey;
        int settleFrames;  // a game takes Escape only once its get-ready sequence is over
    };
    const Case cases[] = {
        {ItemHelp, DIK_ESCAPE, 1},
        {ItemHighScores, DIK_ESCAPE, 1},
        {ItemHighScores, DIK_RETURN, 1},
        {ItemNewGame, DIK_ESCAPE, 402},
    };
    SkipIntro();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry * 1000 + c.leaveKey);
        Choose(c.entry);
        for (int i = 0; i < c.settleFrames; ++i) {
            Pass();
        }
        Pass({c.leaveKey});
        EXPECT_EQ(g_gameMode, ModeMenu);
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(Pass({c.leaveKey}));
            EXPECT_EQ(g_gameMode, ModeMenu);
        }
    }
    EXPECT_TRUE(Pass());
    EXPECT_TRUE(Pass({DIK_ESCAPE}));
    EXPECT_TRUE(Pass());
    EXPECT_FALSE(Pass());
}

TEST_F(KeyLatch, HighScoreTableWaitsForAFreshPress) {
    SkipIntro();
    Choose(ItemHighScores);
    EXPECT_EQ(g_gameMode, ModeHighScores);
    for (int i = 0; i < 5; ++i) {
        Pass({DIK_RETURN});
        EXPECT_EQ(g_gameMode, ModeHighScores);
    }
    Pass({DIK_ESCAPE, DIK_RETURN});
    EXPECT_EQ(g_gameMode, ModeHighScores);
    Pass();
    EXPECT_EQ(g_keyLatch, 0);
    Pass({DIK_ESCAPE});
    EXPECT_EQ(g_gameMode, ModeMenu);
    EXPECT_EQ(g_keyLatch, 1);
}

}  // namespace

// However the run ends, the table of this run is in HIGHSCORE.DAT afterwards.
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

class ShutdownSave : public GameRun {
   protected:
    void ExpectFileHoldsTheEntry(const char* name, int32_t score, int place) {
        ResetHighScores(1);
        LoadHighScores();
        EXPECT_STREQ(g_highScores.names[place], name);
        EXPECT_EQ(g_highScores.scores[place], score);
        EXPECT_STRNE(g_highScores.names[0], "CHEATER!");
    }
};

TEST_F(ShutdownSave, ClosingTheWindowOnAnyScreenKeepsTheTable) {
    struct Case {
        MenuItem entry;  // the screen the window is closed on
        int16_t mode;
    };
    const Case cases[] = {
        {ItemNewGame, ModePlay},
        {ItemHelp, ModeHelp},
        {ItemHighScores, ModeHighScores},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        SkipIntro();
        InsertHighScore("Gulp", 75);
        Choose(c.entry);
        for (int i = 0; i < 30; ++i) {
            Pass();
        }
        EXPECT_EQ(g_gameMode, c.mode);
        CloseWindowAndFinish();
        ExpectFileHoldsTheEntry("Gulp", 75, 3);
    }
}

TEST_F(ShutdownSave, ClosingDuringTheIntroKeepsTheTable) {
    Start();
    Pass();
    InsertHighScore("Early", 95);
    Pass();
    CloseWindowAndFinish();
    ExpectFileHoldsTheEntry("Early", 95, 1);
}

// Shut down before the table was ever read: the file on disk is left as it is.
TEST_F(ShutdownSave, TableNeverLoadedIsNeverWritten) {
    const std::string text = "#not ours, not touched";
    WriteText(folder_.Path() + "HIGHSCORE.DAT", text);
    Start();
    Finish();
    EXPECT_EQ(ReadText(folder_.Path() + "HIGHSCORE.DAT"), text);
}

}  // namespace

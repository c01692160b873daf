// Where HIGHSCORE.DAT lives: the data folder, the table carried over from the current folder, and
// a save that fails without losing the table.
#include <string>

#include "core/data_folder.h"
#include "scores/high_score_file.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

class ScoreFolder : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetHighScores(0);
        data = current.Path() + "data";
        std::filesystem::create_directory(data);
        ChooseDataFolder(data.string());
    }
    void TearDown() override { ChooseDataFolder(""); }

    // A table of the current folder, as an older copy of the game left it.
    std::string LeaveTableInCurrentFolder(const char* name, int32_t score) {
        ChooseDataFolder("");
        InsertHighScore(name, score);
        EXPECT_TRUE(SaveHighScores());
        ChooseDataFolder(data.string());
        ResetHighScores(0);
        return ReadText(current.Path() + "HIGHSCORE.DAT");
    }

    ScratchFolder current;
    std::filesystem::path data;
};

TEST_F(ScoreFolder, TheTableIsKeptInTheDataFolderOnly) {
    InsertHighScore("Newcomer", 500);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_TRUE(std::filesystem::exists(data / "HIGHSCORE.DAT"));
    EXPECT_FALSE(std::filesystem::exists(current.Path() + "HIGHSCORE.DAT"));
    ResetHighScores(1);
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[0], "Newcomer");
}

TEST_F(ScoreFolder, WithNoTableAnywhereTheFirstTableGoesToTheDataFolder) {
    LoadHighScores();
    ASSERT_TRUE(SaveHighScores());
    EXPECT_TRUE(std::filesystem::exists(data / "HIGHSCORE.DAT"));
    EXPECT_FALSE(std::filesystem::exists(current.Path() + "HIGHSCORE.DAT"));
}

TEST_F(ScoreFolder, TheCurrentFolderTableIsCarriedOverOnceAndLeftInPlace) {
    std::string old = LeaveTableInCurrentFolder("Oldtimer", 700);
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[0], "Oldtimer");
    EXPECT_FALSE(std::filesystem::exists(data / "HIGHSCORE.DAT"));

    // The next save writes it to the data folder, even with nothing new in it.
    ASSERT_TRUE(SaveHighScores());
    EXPECT_EQ(ReadText((data / "HIGHSCORE.DAT").string()), old);
    EXPECT_EQ(ReadText(current.Path() + "HIGHSCORE.DAT"), old);

    // From now on the data folder's table is the one, whatever the current folder holds.
    InsertHighScore("Newcomer", 500);
    ASSERT_TRUE(SaveHighScores());
    LeaveTableInCurrentFolder("Another", 900);
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[0], "Oldtimer");
    EXPECT_STREQ(g_highScores.names[1], "Newcomer");
}

TEST_F(ScoreFolder, FailedSaveSaysWhyKeepsTheTableAndTheNextSaveWorks) {
    std::filesystem::path missing = data / "gone";
    ChooseDataFolder(missing.string());
    InsertHighScore("Newcomer", 500);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveHighScores());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "poo: cannot save the high scores in " +
                                                            (missing / "HIGHSCORE.DAT").string() +
                                                            ": No such file or directory\n");
    EXPECT_STREQ(g_highScores.names[0], "Newcomer");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveHighScores());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the same failure told twice";

    std::filesystem::create_directory(missing);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(SaveHighScores());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ResetHighScores(1);
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[0], "Newcomer");
}

}  // namespace

// HIGHSCORE.DAT on Windows, where a file cannot be renamed over another and names are UTF-16:
// saving and loading in a folder with a non-ASCII name, replacing the old table with its
// attributes, a save that fails and leaves the old table as it was, leftovers of saves.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/data_folder.h"
#include "scores/high_score_file.h"

namespace {

namespace fs = std::filesystem;

std::string Narrow(const fs::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The player's data folder, as a user called Zoë has it.
class WindowsHighScoreFile : public ::testing::Test {
   protected:
    void SetUp() override {
        auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ =
            fs::temp_directory_path() /
            fs::path(u8"poo-Zo\u00eb-" +
                     std::u8string(reinterpret_cast<const char8_t*>(std::to_string(tick).c_str())));
        fs::create_directories(folder_);
        ChooseDataFolder(Narrow(folder_));
        ResetHighScores(0);
        LoadHighScores();
    }
    void TearDown() override {
        ChooseDataFolder("");
        fs::remove_all(folder_);
    }

    fs::path Table() const { return folder_ / "HIGHSCORE.DAT"; }

    // Every name in the folder but the table's, such as a temporary file left behind.
    std::string Leftovers() const {
        std::string names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename() != "HIGHSCORE.DAT") {
                names += Narrow(entry.path().filename()) + " ";
            }
        }
        return names;
    }

    fs::path folder_;
};

TEST_F(WindowsHighScoreFile, TableSavedInAFolderWithAWideNameLoadsBack) {
    InsertHighScore("Zoe", 500);
    ASSERT_TRUE(SaveHighScores());
    std::string text = ReadWhole(Table());
    EXPECT_EQ(text.front(), '#');
    EXPECT_NE(text.find("[Zoe:500][Welcome:100][to Vorp:90]"), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << "no line ends added by a text mode";

    ResetHighScores(1);
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[0], "Zoe");
    EXPECT_EQ(g_highScores.scores[0], 500);
    EXPECT_STREQ(g_highScores.names[1], "Welcome");
}

// The very step a rename cannot do here: the second save puts its file over the first.
TEST_F(WindowsHighScoreFile, SaveReplacesTheTableAlreadyThere) {
    InsertHighScore("First", 300);
    ASSERT_TRUE(SaveHighScores());
    InsertHighScore("Second", 400);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_NE(ReadWhole(Table()).find("[Second:400][First:300]"), std::string::npos);
    EXPECT_EQ(Leftovers(), "");
}

// A program holding the table open without letting it be replaced, as some editors do.
TEST_F(WindowsHighScoreFile, TableHeldOpenByAnotherProgramKeepsItsContents) {
    InsertHighScore("Kept", 300);
    ASSERT_TRUE(SaveHighScores());
    std::string old = ReadWhole(Table());
    HANDLE holder = CreateFileW(Table().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    InsertHighScore("Blocked", 400);
    EXPECT_FALSE(SaveHighScores());
    CloseHandle(holder);
    EXPECT_EQ(ReadWhole(Table()), old);
    EXPECT_EQ(Leftovers(), "");

    // The new entry stayed in memory, and the next save brings it in.
    ASSERT_TRUE(SaveHighScores());
    EXPECT_NE(ReadWhole(Table()).find("[Blocked:400][Kept:300]"), std::string::npos);
}

TEST_F(WindowsHighScoreFile, FolderThatIsGoneFailsTheSave) {
    ChooseDataFolder(Narrow(folder_ / "gone"));
    InsertHighScore("Nowhere", 300);
    EXPECT_FALSE(SaveHighScores());
    EXPECT_FALSE(fs::exists(folder_ / "gone"));
}

// A leftover of a run stopped while saving is no obstacle, nor is a folder of that name; and
// another run's temporary is never taken away while it may still be writing it.
TEST_F(WindowsHighScoreFile, ThingsLeftWhereTheNewFileGoesAreNoObstacle) {
    std::string mine = "HIGHSCORE.DAT." + std::to_string(GetCurrentProcessId()) + "-999.tmp";
    std::ofstream(folder_ / "HIGHSCORE.DAT.tmp") << "half a table";
    std::ofstream(folder_ / mine) << "a save of a live run";
    fs::create_directory(folder_ / "HIGHSCORE.DAT.1-0.tmp");
    InsertHighScore("Leftover", 300);
    ASSERT_TRUE(SaveHighScores());
    InsertHighScore("Folder", 400);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_NE(ReadWhole(Table()).find("[Folder:400][Leftover:300]"), std::string::npos);
    EXPECT_EQ(ReadWhole(folder_ / "HIGHSCORE.DAT.tmp"), "half a table");
    EXPECT_EQ(ReadWhole(folder_ / mine), "a save of a live run");
}

// At the next start a temporary is gone when no save can own it any more: its run is gone, or it
// is older than any save takes. A live run's, a young one of an older game and a folder stay.
TEST_F(WindowsHighScoreFile, StaleTemporariesAreGoneAtTheNextStart) {
    std::string live = "HIGHSCORE.DAT." + std::to_string(GetCurrentProcessId()) + "-999.tmp";
    const char* const gone = "HIGHSCORE.DAT.999999999-0.tmp";
    for (const std::string& name : {live, std::string(gone), std::string("HIGHSCORE.DAT.tmp"),
                                    std::string("HIGHSCORE.DAT.old.tmp")}) {
        std::ofstream(folder_ / name) << "half a table";
    }
    fs::last_write_time(folder_ / "HIGHSCORE.DAT.old.tmp",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::create_directory(folder_ / "HIGHSCORE.DAT.999999998-0.tmp");
    LoadHighScores();
    EXPECT_EQ(Leftovers(), "HIGHSCORE.DAT." + std::to_string(GetCurrentProcessId()) +
                               "-999.tmp HIGHSCORE.DAT.999999998-0.tmp HIGHSCORE.DAT.tmp ");
}

// The player hid the table: it stays hidden after a save.
TEST_F(WindowsHighScoreFile, SaveKeepsTheTablesAttributes) {
    InsertHighScore("First", 300);
    ASSERT_TRUE(SaveHighScores());
    ASSERT_TRUE(SetFileAttributesW(Table().c_str(), FILE_ATTRIBUTE_HIDDEN));
    InsertHighScore("Hidden", 400);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_NE(ReadWhole(Table()).find("[Hidden:400][First:300]"), std::string::npos);
    EXPECT_EQ(GetFileAttributesW(Table().c_str()) & FILE_ATTRIBUTE_HIDDEN,
              DWORD(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(Leftovers(), "");
}

}  // namespace

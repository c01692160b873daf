// Tables the game does not take as its own: a HIGHSCORE.DAT that fails its check is kept aside
// before anything is written in its place, and a table in the current folder is carried over only
// when it is valid; each case names what is on disk after.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "core/data_folder.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

namespace fs = std::filesystem;

class RefusedTable : public ::testing::Test {
   protected:
    void SetUp() override {
        FillDefaultTable(players_, false);
        for (int i = 0; i < kHighScoreCount; ++i) {
            std::snprintf(players_.names[i], kHighScoreNameSize, "Player %d", i);
            players_.scores[i] = 5000 - 100 * i;
        }
        playersText_ = FormatTable(players_);
    }
    void TearDown() override { ChooseDataFolder(""); }
    std::string File(const std::string& name = "HIGHSCORE.DAT") const {
        return folder_.Path() + name;
    }
    static HighScoreTable Defaults(bool cheater) {
        HighScoreTable table;
        FillDefaultTable(table, cheater);
        return table;
    }
    static HighScoreTable Read(const std::string& path) {
        HighScoreTable table{};
        std::string text = ReadText(path);
        EXPECT_TRUE(ParseTable(reinterpret_cast<const uint8_t*>(text.data()), text.size(), table))
            << path;
        return table;
    }

    ScratchFolder folder_;
    HighScoreTable players_;
    std::string playersText_;
};

// Each refused file loads as CHEATER!'s table; the first save keeps it aside, byte for byte, and
// says so in one line; the new table holds the new entry.
TEST_F(RefusedTable, IsKeptAsideBeforeTheNextSave) {
    std::string oneDigit = playersText_;
    oneDigit[oneDigit.find("4900")] = '5';
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"one changed digit", oneDigit},
        {"cut short", playersText_.substr(0, playersText_.size() / 2)},
        {"empty", ""},
        {"byte-order mark of an editor", "\xef\xbb\xbf" + playersText_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(File("HIGHSCORE.DAT.refused"));
        WriteText(File(), c.text);
        testing::internal::CaptureStderr();
        LoadHighScores();
        EXPECT_TRUE(SameTable(g_highScores, Defaults(true)));
        ASSERT_TRUE(SaveHighScores());
        EXPECT_EQ(ReadText(File()), c.text) << "a run that entered nothing writes nothing";
        InsertHighScore("New", 500);
        ASSERT_TRUE(SaveHighScores());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "poo: HIGHSCORE.DAT fails its check value; the table is CHEATER!'s, and the "
                  "file is kept\npoo: HIGHSCORE.DAT fails its check value; it is kept as "
                  "HIGHSCORE.DAT.refused\n");
        EXPECT_EQ(ReadText(File("HIGHSCORE.DAT.refused")), c.text);
        HighScoreTable expected = Defaults(true);
        InsertEntry(expected, "New", 500);
        EXPECT_TRUE(SameTable(Read(File()), expected));
    }
}

TEST_F(RefusedTable, AnEarlierRefusedFileIsNeverReplaced) {
    WriteText(File("HIGHSCORE.DAT.refused"), "first");
    WriteText(File(), "#1[cut");
    LoadHighScores();
    InsertHighScore("New", 500);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_EQ(ReadText(File("HIGHSCORE.DAT.refused")), "first");
    EXPECT_EQ(ReadText(File("HIGHSCORE.DAT.refused.2")), "#1[cut");
}

// The data folder has no table yet. A valid one in the current folder is carried over; any other
// file there stays as it was, with one line saying why, and never becomes the player's table.
TEST_F(RefusedTable, OnlyAValidTableIsCarriedOverFromTheCurrentFolder) {
    std::string edited = playersText_;
    edited[edited.find("4900")] = '5';
    struct Case {
        const char* what;
        std::string left;  // HIGHSCORE.DAT of the current folder
        std::string told;
        HighScoreTable saved;  // the data folder's after a run that entered nothing
    };
    const Case cases[] = {
        {"a valid table", playersText_, "", players_},
        {"one changed digit", edited,
         "poo: HIGHSCORE.DAT in the current folder fails its check value; it is left there, not "
         "carried over to " +
             folder_.Path() + "data/\n",
         Defaults(false)},
        {"empty", "",
         "poo: HIGHSCORE.DAT in the current folder fails its check value; it is left there, not "
         "carried over to " +
             folder_.Path() + "data/\n",
         Defaults(false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(File("data"));
        fs::create_directory(File("data"));
        ChooseDataFolder(File("data"));
        WriteText(File(), c.left);
        testing::internal::CaptureStderr();
        LoadHighScores();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
        EXPECT_TRUE(SameTable(g_highScores, c.saved));
        ASSERT_TRUE(SaveHighScores());
        EXPECT_TRUE(SameTable(Read(File("data/HIGHSCORE.DAT")), c.saved));
        EXPECT_EQ(ReadText(File()), c.left);
        EXPECT_FALSE(fs::exists(File("data/HIGHSCORE.DAT.refused")));
    }
}

// Another program holds the folder's lock the whole time: the quit waits for it once, about a
// second, then saves without it and says so once.
class LockHeld : public GameRun {};

TEST_F(LockHeld, QuittingWaitsForTheLockOnceThenSaves) {
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t holder = fork();
    if (holder == 0) {
        int folder = open(folder_.Path().c_str(), O_RDONLY | O_DIRECTORY);
        char byte = flock(folder, LOCK_EX) == 0 ? 'y' : 'n';
        (void)!write(ready[1], &byte, 1);
        (void)!read(done[0], &byte, 1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    SkipIntro();
    InsertHighScore("Held", 555);
    testing::internal::CaptureStderr();
    auto start = std::chrono::steady_clock::now();
    Pass({DIK_ESCAPE});
    while (Pass({DIK_ESCAPE})) {
    }
    Finish();
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string said = testing::internal::GetCapturedStderr();
    (void)!write(done[1], "x", 1);
    waitpid(holder, nullptr, 0);
    std::printf("quit with the folder's lock held by another process: %.2f s\n", waited);
    RecordProperty("quit_seconds", std::to_string(waited));
    EXPECT_EQ(said,
              "poo: another run of the game holds the lock on the current folder; the "
              "table is saved without it\n");
    EXPECT_NE(ReadText(folder_.Path() + "HIGHSCORE.DAT").find("[Held:555]"), std::string::npos);
}

}  // namespace

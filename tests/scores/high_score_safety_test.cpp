// HIGHSCORE.DAT against what other programs, other runs and the machine do to it: files that
// cannot be read or fail their check, things in the way of the new file, a file-size limit, two
// runs in one folder, a table left in the current folder, a lock another program holds.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/data_folder.h"
#include "core/notice.h"
#include "tests/scores/score_files.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"
#include "tests/support/player_files.h"

namespace {

namespace fs = std::filesystem;

class HighScoreSafety : public ::testing::Test {
   protected:
    void SetUp() override {
        FillDefaultTable(players_, false);
        for (int i = 0; i < kHighScoreCount; ++i) {
            std::snprintf(players_.names[i], kHighScoreNameSize, "Player %d", i);
            players_.scores[i] = 5000 - 100 * i;
        }
        playersText_ = FormatTable(players_);
    }

    fs::path File(const char* name = "HIGHSCORE.DAT") const { return folder_.Path() + name; }

    // What the next run finds in the file.
    HighScoreTable Reloaded() {
        LoadHighScores();
        return g_highScores;
    }

    static HighScoreTable With(HighScoreTable table, const char* name, int32_t score) {
        InsertEntry(table, name, score);
        return table;
    }

    static HighScoreTable Defaults(bool cheater) {
        HighScoreTable table;
        FillDefaultTable(table, cheater);
        return table;
    }

    // The table a file holds, which must pass its check.
    static HighScoreTable Read(const fs::path& path) {
        HighScoreTable table{};
        std::string text = ReadText(path);
        EXPECT_TRUE(ParseTable(reinterpret_cast<const uint8_t*>(text.data()), text.size(), table))
            << path;
        return table;
    }

    // Runs the steps in a process of its own, as another run of the game would be; true when it
    // ended with exit code 0.
    static bool InAnotherProcess(const std::function<bool()>& steps) {
        pid_t child = fork();
        if (child == 0) {
            _exit(steps() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    ScratchFolder folder_;
    HighScoreTable players_;
    std::string playersText_;
};

// The second run, left on the title while the first entered a score, closes afterwards.
TEST_F(HighScoreSafety, SecondRunKeepsTheScoreOfTheFirst) {
    WriteText(File(), playersText_);
    LoadHighScores();
    EXPECT_TRUE(InAnotherProcess([] {
        LoadHighScores();
        InsertHighScore("First", 4750);
        return SaveHighScores();
    }));
    ASSERT_TRUE(SaveHighScores());
    EXPECT_TRUE(SameTable(Reloaded(), With(players_, "First", 4750)));
}

// Both runs entered a score: each one lands by the insertion rule in the other's table.
TEST_F(HighScoreSafety, TwoRunsEnteringScoresKeepBoth) {
    WriteText(File(), playersText_);
    LoadHighScores();
    InsertHighScore("Second", 4850);
    EXPECT_TRUE(InAnotherProcess([] {
        LoadHighScores();
        InsertHighScore("First", 4850);
        InsertHighScore("Low", 1);  // beats nothing once the other run's entry is in
        return SaveHighScores();
    }));
    ASSERT_TRUE(SaveHighScores());
    HighScoreTable expected = With(With(players_, "First", 4850), "Second", 4850);
    EXPECT_TRUE(SameTable(g_highScores, expected));
    EXPECT_TRUE(SameTable(Reloaded(), expected));
}

TEST_F(HighScoreSafety, RunsSavingAtOnceLoseNoEntry) {
    WriteText(File(), playersText_);
    constexpr int kRuns = 6;
    std::vector<pid_t> runs;
    for (int run = 0; run < kRuns; ++run) {
        pid_t child = fork();
        if (child == 0) {
            LoadHighScores();
            char name[kHighScoreNameSize];
            std::snprintf(name, sizeof name, "Run %d", run);
            InsertHighScore(name, 9000 + run);
            _exit(SaveHighScores() ? 0 : 1);
        }
        runs.push_back(child);
    }
    for (pid_t run : runs) {
        int status = 0;
        waitpid(run, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HighScoreTable table = Reloaded();
    for (int run = 0; run < kRuns; ++run) {
        EXPECT_EQ(table.scores[run], 9000 + kRuns - 1 - run) << "place " << run;
    }
    EXPECT_STREQ(table.names[kRuns], "Player 0");
}

// Nothing entered: the file stays byte for byte, even what follows the table, whether it is as
// this run found it or another run saved since.
TEST_F(HighScoreSafety, RunThatEnteredNothingWritesNothing) {
    std::string text = playersText_ + "\nkept";
    WriteText(File(), text);
    LoadHighScores();
    ASSERT_TRUE(SaveHighScores());
    EXPECT_EQ(ReadText(File()), text);
    std::string other = FormatTable(With(players_, "Other", 4950)) + "\nalso kept";
    WriteText(File(), other);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_EQ(ReadText(File()), other);
}

// The player's file cannot be opened at start (too many open files): the table shown is the
// default one, not "CHEATER!", and the save merges into the file read then.
TEST_F(HighScoreSafety, FileThatCouldNotBeOpenedIsMergedLater) {
    WriteText(File(), playersText_);
    testing::internal::CaptureStderr();
    rlimit previous;
    getrlimit(RLIMIT_NOFILE, &previous);
    int lowestFree = dup(0);
    close(lowestFree);
    rlimit none = previous;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &none);
    LoadHighScores();
    setrlimit(RLIMIT_NOFILE, &previous);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("HIGHSCORE.DAT cannot be read"),
              std::string::npos);
    HighScoreTable defaults;
    FillDefaultTable(defaults, false);
    EXPECT_TRUE(SameTable(g_highScores, defaults));

    InsertHighScore("Late", 95);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_TRUE(SameTable(Reloaded(), players_));
    EXPECT_FALSE(fs::exists(File("HIGHSCORE.DAT.unreadable")));
}

// A file this user may not read (mode 000, another user's): kept aside, never written over.
TEST_F(HighScoreSafety, FileOfAnotherUserIsKeptAside) {
    WriteText(File(), playersText_);
    chmod(File().c_str(), 0);
    chmod(folder_.Path().c_str(), 0777);
    EXPECT_TRUE(InAnotherProcess([] {
        if (getuid() == 0 && setuid(65534) != 0) {
            return false;
        }
        LoadHighScores();
        HighScoreTable defaults;
        FillDefaultTable(defaults, false);
        bool fresh = SameTable(g_highScores, defaults);
        InsertHighScore("Other", 65);
        return fresh && SaveHighScores();
    }));
    chmod(File("HIGHSCORE.DAT.unreadable").c_str(), 0600);
    EXPECT_EQ(ReadText(File("HIGHSCORE.DAT.unreadable")), playersText_);
    HighScoreTable defaults;
    FillDefaultTable(defaults, false);
    EXPECT_TRUE(SameTable(Reloaded(), With(defaults, "Other", 65)));
}

// Every read fails (the kernel answers EIO): the default table, not "CHEATER!"; a run that
// enters nothing leaves the file, one that enters a score keeps the file aside.
TEST_F(HighScoreSafety, ReadErrorIsNoCheaterAndTheFileIsKept) {
    fs::create_symlink("/proc/self/mem", File());
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[0], "Welcome");
    ASSERT_TRUE(SaveHighScores());
    EXPECT_TRUE(fs::is_symlink(File()));

    InsertHighScore("Eio", 45);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SaveHighScores());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "poo: HIGHSCORE.DAT cannot be read (Input/output error); it is kept as "
              "HIGHSCORE.DAT.unreadable\n");
    EXPECT_EQ(fs::read_symlink(File("HIGHSCORE.DAT.unreadable")), "/proc/self/mem");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    EXPECT_STREQ(Reloaded().names[6], "Eio");
}

// A second file kept aside takes a name of its own; the first one stays as it was.
TEST_F(HighScoreSafety, FilesKeptAsideNeverReplaceEachOther) {
    WriteText(File("HIGHSCORE.DAT.unreadable"), "first");
    fs::create_symlink("/proc/self/mem", File());
    LoadHighScores();
    InsertHighScore("Eio", 45);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_EQ(ReadText(File("HIGHSCORE.DAT.unreadable")), "first");
    EXPECT_TRUE(fs::is_symlink(File("HIGHSCORE.DAT.unreadable.2")));
}

// A folder or a pipe of that name: the default table at once, never a wait for a writer.
TEST_F(HighScoreSafety, FolderOrPipeGivesTheDefaultTable) {
    for (bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        fs::remove_all(File());
        fs::remove_all(File("HIGHSCORE.DAT.unreadable"));
        if (pipe) {
            ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
        } else {
            fs::create_directory(File());
        }
        testing::internal::CaptureStderr();
        LoadHighScores();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "poo: HIGHSCORE.DAT is not a file; the table starts afresh, the file is kept\n");
        EXPECT_STREQ(g_highScores.names[0], "Welcome");
        ASSERT_TRUE(SaveHighScores());
        EXPECT_FALSE(fs::is_regular_file(File()));

        InsertHighScore("Piper", 35);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(SaveHighScores());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(fs::status(File("HIGHSCORE.DAT.unreadable")).type(),
                  pipe ? fs::file_type::fifo : fs::file_type::directory);
        EXPECT_STREQ(Reloaded().names[7], "Piper");
    }
}

// Whatever lies at the temporary file's name, the table is saved and nothing else is written.
TEST_F(HighScoreSafety, ThingsInTheWayOfTheNewFile) {
    enum Thing { LinkToAnotherFile, LeftoverFile, LeftoverFolder };
    for (Thing thing : {LinkToAnotherFile, LeftoverFile, LeftoverFolder}) {
        SCOPED_TRACE(thing);
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            fs::remove_all(entry.path());
        }
        WriteText(File("victim"), "not the table");
        switch (thing) {
            case LinkToAnotherFile:
                fs::create_symlink(File("victim"), File("HIGHSCORE.DAT.tmp"));
                break;
            case LeftoverFile:
                WriteText(File("HIGHSCORE.DAT.tmp"), "#half a tab");
                break;
            case LeftoverFolder:
                fs::create_directories(File("HIGHSCORE.DAT.tmp") / "inside");
                break;
        }
        LoadHighScores();
        InsertHighScore("Safe", 25);
        ASSERT_TRUE(SaveHighScores());
        EXPECT_EQ(ReadText(File("victim")), "not the table");
        EXPECT_STREQ(Reloaded().names[8], "Safe");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
        int others = 0;
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            std::string name = entry.path().filename();
            others += name != "HIGHSCORE.DAT" && name != "victim" && name != "HIGHSCORE.DAT.tmp";
        }
        EXPECT_EQ(others, 0);
    }
}

// At the next start a temporary of a save is gone when no save can own it any more: the run
// that named it is gone, or it is older than any save takes. A live run's, a young one of an
// older game (named without its run) and a folder stay.
TEST_F(HighScoreSafety, StaleTemporariesAreGoneAtTheNextStart) {
    pid_t gone = fork();
    if (gone == 0) {
        _exit(0);
    }
    waitpid(gone, nullptr, 0);
    std::string live = "HIGHSCORE.DAT." + std::to_string(getpid()) + "-7.tmp";
    std::string dead = "HIGHSCORE.DAT." + std::to_string(gone) + "-0.tmp";
    std::string deadWaiting =
        "HIGHSCORE.DAT." + std::to_string(gone) + "-0.wait." + std::to_string(gone) + "-1.tmp";
    for (const std::string& name : {live, dead, deadWaiting, std::string("HIGHSCORE.DAT.tmp"),
                                    std::string("HIGHSCORE.DAT.old.tmp")}) {
        WriteText(File(name.c_str()), "#half a tab");
    }
    fs::last_write_time(File("HIGHSCORE.DAT.old.tmp"),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::create_directory(File(("HIGHSCORE.DAT." + std::to_string(gone) + "-5.tmp").c_str()));
    LoadHighScores();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
        left.push_back(entry.path().filename());
    }
    std::sort(left.begin(), left.end());
    std::vector<std::string> kept = {"HIGHSCORE.DAT." + std::to_string(gone) + "-5.tmp", live,
                                     "HIGHSCORE.DAT.tmp"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

// A file-size limit with the signal's own action: the save fails, the game goes on, the file
// is the old one.
TEST_F(HighScoreSafety, FileSizeLimitFailsTheSaveInsteadOfEndingTheGame) {
    WriteText(File(), playersText_);
    EXPECT_TRUE(InAnotherProcess([] {
        signal(SIGXFSZ, SIG_DFL);
        LoadHighScores();
        InsertHighScore("Big", 4990);
        rlimit tiny{50, 50};
        setrlimit(RLIMIT_FSIZE, &tiny);
        return !SaveHighScores();
    }));
    EXPECT_EQ(ReadText(File()), playersText_);
}

// Each refused file loads as CHEATER!'s table; the first save keeps it aside, byte for byte, and
// says so in one line; the new table holds the new entry.
TEST_F(HighScoreSafety, ARefusedTableIsKeptAsideBeforeTheNextSave) {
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

TEST_F(HighScoreSafety, AnEarlierRefusedFileIsNeverReplaced) {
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
TEST_F(HighScoreSafety, OnlyAValidTableIsCarriedOverFromTheCurrentFolder) {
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
        ChooseDataFolder(File("data").string());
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
    ChooseDataFolder("");
}

// The player's own HIGHSCORE.DAT, linked from their dotfiles or made private: after a save the
// link stands and the file keeps its mode; a new one takes the umask's. Both as root and as a
// user whom the modes bind.
TEST_F(HighScoreSafety, TheTableStaysAsThePlayerMadeIt) {
    chmod(folder_.Path().c_str(), 0777);
    for (bool nobody : {false, true}) {
        for (const PlayerFileCase& c : PlayerFileCases()) {
            SCOPED_TRACE(std::string(c.what) + (nobody ? ", as nobody" : ", as this user"));
            for (const auto& entry : fs::directory_iterator(folder_.Path())) {
                fs::remove_all(entry.path());
            }
            std::string text = playersText_;
            std::string dir = folder_.Path();
            ASSERT_TRUE(InARunOf(nobody, c, [&c, &dir, &text] {
                MakePlayerFile(c, dir, "HIGHSCORE.DAT", text);
                LoadHighScores();
                InsertHighScore("Mine", 4990);
                return SaveHighScores();
            }));
            EXPECT_EQ(WhatChanged(c, folder_.Path(), "HIGHSCORE.DAT"), "");
            EXPECT_EQ(Reloaded().scores[c.exists ? 1 : 0], 4990);
            EXPECT_EQ(FolderHolds(folder_.Path()).size(), c.linked ? 2u : 1u);
        }
    }
}

// Another program holds the folder's lock the whole time: the quit waits for it, about a second,
// then leaves the table to it: the entry waits in a file of this run's beside it, and the player
// is told so on the title as well. Once the lock is free, the next run's save puts it in.
class LockHeld : public GameRun {};

TEST_F(LockHeld, QuittingWaitsForTheLockThenKeepsTheEntryForTheNextSave) {
    std::string table = FormatTable(DefaultTable());
    WriteText(folder_.Path() + "HIGHSCORE.DAT", table);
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
    EXPECT_FALSE(SaveHighScores());
    std::string notice = TitleNotice();
    Pass({DIK_ESCAPE});
    while (Pass({DIK_ESCAPE})) {
    }
    Finish();
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string said = testing::internal::GetCapturedStderr();
    std::printf("saves with the folder's lock held by another process: %.2f s\n", waited);
    RecordProperty("quit_seconds", std::to_string(waited));
    std::string waiting = "HIGHSCORE.DAT." + std::to_string(getpid()) + "-";
    EXPECT_EQ(said.find("poo: another run of the game holds the lock on the current folder; the "
                        "new entries wait in " +
                        waiting),
              0u)
        << said;
    EXPECT_NE(said.find(".wait for the next save\n"), std::string::npos) << said;
    EXPECT_EQ(notice, "High scores wait for the next save");
    EXPECT_EQ(ReadText(folder_.Path() + "HIGHSCORE.DAT"), table) << "the table is left alone";

    (void)!write(done[1], "x", 1);
    waitpid(holder, nullptr, 0);
    ASSERT_EQ(FolderHolds(folder_.Path()), std::vector<std::string>({"HIGHSCORE.DAT", "waiting"}));
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[0], "Held") << "the next run shows it at once";
    ASSERT_TRUE(SaveHighScores());
    EXPECT_TRUE(SameTable(TableIn(folder_.Path() + "HIGHSCORE.DAT"),
                          TableWith(DefaultTable(), "Held", 555)));
    EXPECT_EQ(FolderHolds(folder_.Path()), std::vector<std::string>({"HIGHSCORE.DAT"}));
}

}  // namespace

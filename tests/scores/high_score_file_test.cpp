// The table in memory and in HIGHSCORE.DAT: format, check, ranks, damaged files, the safe write.
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <string>

#include "scores/high_score_file.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

const char* const kDefaultNames[kHighScoreCount] = {
    "Welcome",  "to Vorp",  "Zantrel!", "--------", "Tib Ravo",
    "Zezoriva", "Pudlomew", "The Gimp", "YorMomma", "We <3 U!",
};

class HighScoreFile : public ::testing::Test {
   protected:
    // A run that starts in an empty folder.
    void SetUp() override { LoadHighScores(); }

    std::string FileText() const { return ReadText(folder_.Path() + "HIGHSCORE.DAT"); }

    // The file as the game writes it, for a table put together by the test.
    std::string Saved() {
        std::string text = FormatTable(g_highScores);
        WriteText(folder_.Path() + "HIGHSCORE.DAT", text);
        return text;
    }

    void ExpectCheaterTable() {
        for (int i = 0; i < kHighScoreCount; ++i) {
            EXPECT_STREQ(g_highScores.names[i], "CHEATER!") << "entry " << i;
            EXPECT_EQ(g_highScores.scores[i], 100 - 10 * i) << "entry " << i;
        }
    }

    void ExpectDefaultTable() {
        for (int i = 0; i < kHighScoreCount; ++i) {
            EXPECT_STREQ(g_highScores.names[i], kDefaultNames[i]) << "entry " << i;
            EXPECT_EQ(g_highScores.scores[i], 100 - 10 * i) << "entry " << i;
        }
    }

    ScratchFolder folder_;
};

TEST_F(HighScoreFile, DefaultTableIsWrittenInTheFileFormatAndLoadsBack) {
    std::string expected =
        "#7266880[Welcome:100][to Vorp:90][Zantrel!:80][--------:70][Tib Ravo:60]"
        "[Zezoriva:50][Pudlomew:40][The Gimp:30][YorMomma:20][We <3 U!:10]";
    EXPECT_EQ(Saved(), expected);
    ResetHighScores(1);
    LoadHighScores();
    ExpectDefaultTable();
}

// No file and nothing entered: the table is the default one, and saving leaves the folder empty.
TEST_F(HighScoreFile, NoFileGivesTheDefaultTable) {
    ResetHighScores(1);
    LoadHighScores();
    ExpectDefaultTable();
    // The first run of all leaves the table it started with, as a later run finds it.
    EXPECT_TRUE(SaveHighScores());
    ASSERT_TRUE(std::filesystem::exists(folder_.Path() + "HIGHSCORE.DAT"));
    ResetHighScores(1);
    LoadHighScores();
    ExpectDefaultTable();
}

// Files whose check values were worked out by hand, one with a weighted entry below zero, where
// the remainder keeps its minus sign: they read, and the table writes them back byte for byte.
TEST_F(HighScoreFile, KnownFilesKeepTheirCheckValues) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"the welcome table",
         "#7266880[Welcome:100][to Vorp:90][Zantrel!:80][--------:70][Tib Ravo:60]"
         "[Zezoriva:50][Pudlomew:40][The Gimp:30][YorMomma:20][We <3 U!:10]"},
        {"scores below zero",
         "#9084525[a:-10][b:-20][c:-30][d:-40][e:-50][f:-60][g:-70][h:-80][i:-90][j:-100]"},
        {"an entry whose weighted sum is below zero",
         "#6225986[Welcome:100][to Vorp:90][Zantrel!:80][--------:70][Tib Ravo:60]"
         "[Zezoriva:50][Pudlomew:40][The Gimp:30][YorMomma:20][a:-2000000]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        HighScoreTable table{};
        ASSERT_TRUE(ParseTable(reinterpret_cast<const uint8_t*>(text.data()), text.size(), table));
        EXPECT_EQ(FormatTable(table), text);
    }
}

// Edits a player might make with a text editor; each must turn the table into "CHEATER!".
TEST_F(HighScoreFile, EditedFileGivesTheCheaterTable) {
    struct Edit {
        const char* from;
        const char* to;
    };
    const Edit edits[] = {
        {"[Welcome:100]", "[Welcome:900]"},      {"[We <3 U!:10]", "[We <3 U!:11]"},
        {"[Welcome:100]", "[Welcomf:100]"},      {"[to Vorp:90]", "[to Vorp:89]"},
        {"[Tib Ravo:60]", "[Tib Ravo:-60]"},     {"[YorMomma:20]", "[YorMom:20]"},
        {"[Zantrel!:80]", "[Zantrel!:1000081]"},
    };
    std::string good = Saved();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.to);
        std::string text = good;
        text.replace(text.find(edit.from), std::strlen(edit.from), edit.to);
        WriteText(folder_.Path() + "HIGHSCORE.DAT", text);
        ResetHighScores(0);
        LoadHighScores();
        ExpectCheaterTable();
    }
    // A changed check value is caught as well.
    std::string text = good;
    text[1] = text[1] == '9' ? '1' : static_cast<char>(text[1] + 1);
    WriteText(folder_.Path() + "HIGHSCORE.DAT", text);
    LoadHighScores();
    ExpectCheaterTable();
}

TEST_F(HighScoreFile, CheaterTableIsSavedWithAGoodCheck) {
    WriteText(folder_.Path() + "HIGHSCORE.DAT", "#1[edited:1]");
    LoadHighScores();
    InsertHighScore("Honest", 55);
    ASSERT_TRUE(SaveHighScores());
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[5], "Honest");
    EXPECT_STREQ(g_highScores.names[4], "CHEATER!");
    EXPECT_STREQ(g_highScores.names[9], "CHEATER!");
    EXPECT_EQ(FileText().substr(0, 1), "#");
}

TEST_F(HighScoreFile, InsertionTakesTheRankAboveEqualScores) {
    struct Case {
        int32_t score;
        int place;
    };
    const Case cases[] = {{150, 0}, {100, 0}, {90, 1}, {55, 5}, {15, 9}, {11, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ResetHighScores(0);
        EXPECT_TRUE(InsertHighScore("Blip", c.score));
        for (int i = 0; i < kHighScoreCount; ++i) {
            if (i == c.place) {
                EXPECT_STREQ(g_highScores.names[i], "Blip");
                EXPECT_EQ(g_highScores.scores[i], c.score);
            } else {
                int old = i < c.place ? i : i - 1;
                EXPECT_STREQ(g_highScores.names[i], kDefaultNames[old]) << "entry " << i;
                EXPECT_EQ(g_highScores.scores[i], 100 - 10 * old) << "entry " << i;
            }
        }
    }
}

TEST_F(HighScoreFile, NamesWithBracketsAndEmptyNamesLoadBack) {
    const char* const names[] = {"[a]b]", "", "]]]]]]]]]", "a b c", "#123"};
    for (int i = 0; i < 5; ++i) {
        std::strcpy(g_highScores.names[2 * i], names[i]);
    }
    g_highScores.scores[9] = -42;
    EXPECT_NE(Saved().find("[:80]"), std::string::npos);
    ResetHighScores(0);
    LoadHighScores();
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(g_highScores.names[2 * i], names[i]);
    }
    EXPECT_STREQ(g_highScores.names[1], "to Vorp");
    EXPECT_EQ(g_highScores.scores[9], -42);
}

// A table whose check value is right but whose entries are out of rank (written by hand, or by
// another program) is put in rank order as it is read; its check value stays the same, and the
// next entry pushes out the lowest score.
TEST_F(HighScoreFile, ATableOutOfOrderIsSortedWhenRead) {
    const char* const names[kHighScoreCount] = {"Low", "A", "B", "C", "D", "E", "F", "G", "H", "J"};
    const int32_t scores[kHighScoreCount] = {10, 1000, 900, 800, 700, 600, 500, 400, 50, 100};
    for (int i = 0; i < kHighScoreCount; ++i) {
        std::strcpy(g_highScores.names[i], names[i]);
        g_highScores.scores[i] = scores[i];
    }
    std::string text = Saved();
    LoadHighScores();
    const char* const ranked[kHighScoreCount] = {"A", "B", "C", "D", "E",
                                                 "F", "G", "J", "H", "Low"};
    for (int i = 0; i < kHighScoreCount; ++i) {
        EXPECT_STREQ(g_highScores.names[i], ranked[i]) << "place " << i;
    }
    EXPECT_EQ(FormatTable(g_highScores).substr(0, text.find('[')), text.substr(0, text.find('[')));
    InsertHighScore("New", 300);
    EXPECT_STREQ(g_highScores.names[8], "J");
    EXPECT_STREQ(g_highScores.names[9], "H");
}

TEST_F(HighScoreFile, TextBetweenAndAfterTheEntriesIsIgnored) {
    std::string text = Saved();
    for (size_t at = text.find("]["); at != std::string::npos; at = text.find("][", at + 6)) {
        text.insert(at + 1, "\r\nzz");
    }
    text += "\nanything at all [x:1]";
    WriteText(folder_.Path() + "HIGHSCORE.DAT", text);
    ResetHighScores(1);
    LoadHighScores();
    ExpectDefaultTable();
}

// A name that takes a colon ends there, and the rest of it is read as the score.
TEST_F(HighScoreFile, ColonInANameGivesTheCheaterTable) {
    std::strcpy(g_highScores.names[4], "Ti:bRavo");
    Saved();
    LoadHighScores();
    ExpectCheaterTable();
}

TEST_F(HighScoreFile, ScoreOfMoreThanEightDigitsIsCutAndCaught) {
    g_highScores.scores[0] = 123456789;
    EXPECT_NE(Saved().find("[Welcome:12345678]"), std::string::npos);
    LoadHighScores();
    ExpectCheaterTable();
}

// Files that end early or hold fields longer than the table can: the reader stops, writes nothing
// past a field, and the table is the "CHEATER!" one.
TEST_F(HighScoreFile, CutAndOversizedFilesGiveTheCheaterTable) {
    std::string good = Saved();
    std::string check = good.substr(0, good.find('['));
    std::vector<std::string> files = {
        "",
        "#",
        check,
        good.substr(0, good.find("[Tib")),
        good.substr(0, good.find("[Tib") + 5),
        good.substr(0, good.size() - 1),
        "#" + std::string(40, '1') + good.substr(check.size()),
        good.substr(0, good.find("Welcome")) + "WelcomeToVorp" + good.substr(good.find(":100")),
        good.substr(0, good.find(":100")) + ":0000000100" + good.substr(good.find(":100") + 4),
        good.substr(0, good.find("[We")) + "[" + std::string(5000, 'x'),
    };
    for (const std::string& text : files) {
        SCOPED_TRACE(text.substr(0, 60));
        WriteText(folder_.Path() + "HIGHSCORE.DAT", text);
        ResetHighScores(0);
        LoadHighScores();
        ExpectCheaterTable();
    }
}

// Values at the edges of what a file can hold are read and checked without any overflow.
TEST_F(HighScoreFile, ExtremeTableRoundTrips) {
    for (int i = 0; i < kHighScoreCount; ++i) {
        std::memset(g_highScores.names[i], i < 5 ? 0x7f : 0x80, kHighScoreNameSize - 1);
        g_highScores.names[i][kHighScoreNameSize - 1] = 0;
        g_highScores.scores[i] = i < 5 ? 99999999 : -9999999;
    }
    HighScoreTable written = g_highScores;
    Saved();
    ResetHighScores(0);
    LoadHighScores();
    EXPECT_EQ(std::memcmp(&g_highScores, &written, sizeof written), 0);
}

TEST_F(HighScoreFile, HostileNumbersNeverOverflow) {
    const char* const files[] = {
        "#99999999999999999999999[a:1]",
        "#-9999999999999999999999[a:-9999999][b:99999999]",
        "# \t+2147483648[a:+]",
        "#-2147483648[\x80\x80\x80\x80\x80\x80\x80\x80\x80:-9999999]",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        WriteText(folder_.Path() + "HIGHSCORE.DAT", text);
        LoadHighScores();
        ExpectCheaterTable();
    }
    std::string whole = Saved();
    whole.replace(1, whole.find('[') - 1, "-9999999999999999999999");
    WriteText(folder_.Path() + "HIGHSCORE.DAT", whole);
    LoadHighScores();
    ExpectCheaterTable();
    g_highScores.scores[0] = INT32_MAX;
    g_highScores.scores[1] = INT32_MIN;
    int32_t check = HighScoreCheck();
    EXPECT_LT(check, 10 * kCheckModulus);
    EXPECT_GT(check, -10 * kCheckModulus);
}

TEST_F(HighScoreFile, SuccessfulSaveLeavesOnlyTheTable) {
    InsertHighScore("Newcomer", 500);
    ASSERT_TRUE(SaveHighScores());
    EXPECT_EQ(FileText(), FormatTable(g_highScores));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        EXPECT_EQ(entry.path().filename(), "HIGHSCORE.DAT");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(HighScoreFile, FailedSaveKeepsTheOldFile) {
    std::string old = Saved();
    InsertHighScore("Newcomer", 500);
    // A disk that fills up while the table is written.
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    tiny.rlim_cur = 20;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    bool saved = SaveHighScores();
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(FileText(), old);
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        EXPECT_EQ(entry.path().filename(), "HIGHSCORE.DAT") << "nothing left of the failed save";
    }

    EXPECT_TRUE(SaveHighScores());
    LoadHighScores();
    EXPECT_STREQ(g_highScores.names[0], "Newcomer");
}

}  // namespace

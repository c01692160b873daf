// The command line: options, their values, the usage and version texts, bad arguments.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/data_folder.h"
#include "core/settings.h"
#include "platform/headless/headless.h"
#include "tests/support/fixture_files.h"

namespace {

// One command line and what parsing it must give. When parsed is false only the error text is
// compared, and the option fields of that case have no effect.
struct ParseCase {
    std::vector<const char*> arguments;
    bool parsed;
    bool help;
    bool version;
    bool fullScreen;
    std::string dataFolder;
    std::string error;
    // The default lets the cases that do not ask for verbose leave the last field out.
    bool verbose = false;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, GivesTheOptionsOrNamesTheFault) {
    const ParseCase& expected = GetParam();
    // The first argument is the program's name, as main receives it, so the options under test
    // begin at index 1.
    std::vector<const char*> argv{"poo"};
    argv.insert(argv.end(), expected.arguments.begin(), expected.arguments.end());
    CommandLine line;
    std::string error;
    // A wrong result ends the case here, because the fields of line mean nothing when parsing went
    // the other way.
    ASSERT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), line, error),
              expected.parsed);
    EXPECT_EQ(error, expected.error);
    if (expected.parsed) {
        EXPECT_EQ(line.help, expected.help);
        EXPECT_EQ(line.version, expected.version);
        EXPECT_EQ(line.fullScreen, expected.fullScreen);
        EXPECT_EQ(line.dataFolder, expected.dataFolder);
        EXPECT_EQ(line.verbose, expected.verbose);
    }
}

// Full screen is the default, and of --window and --fullscreen the later one wins. --dir takes its
// folder as the next argument or after an equals sign, and an empty folder is refused like a
// missing one. A control character in an unknown option is quoted as its hex code, a line feed as
// \x0a, which keeps the message on one line.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    ::testing::Values(
        ParseCase{{}, true, false, false, true, "", ""},
        ParseCase{{"--help"}, true, true, false, true, "", ""},
        ParseCase{{"-h"}, true, true, false, true, "", ""},
        ParseCase{{"--version"}, true, false, true, true, "", ""},
        ParseCase{{"--window"}, true, false, false, false, "", ""},
        ParseCase{{"--window", "--fullscreen"}, true, false, false, true, "", ""},
        ParseCase{{"--fullscreen", "--window"}, true, false, false, false, "", ""},
        ParseCase{{"--dir", "/tmp/scores"}, true, false, false, true, "/tmp/scores", ""},
        ParseCase{{"--dir=my scores", "--window"}, true, false, false, false, "my scores", ""},
        ParseCase{{"--verbose", "--window"}, true, false, false, false, "", "", true},
        ParseCase{{"--dir"}, false, false, false, true, "", "--dir needs a folder"},
        ParseCase{{"--dir="}, false, false, false, true, "", "--dir needs a folder"},
        ParseCase{{"--dir", ""}, false, false, false, true, "", "--dir needs a folder"},
        ParseCase{{"--speed"},
                  false,
                  false,
                  false,
                  true,
                  "",
                  "unknown option \"--speed\" (poo --help lists the options)"},
        ParseCase{{"--window", "scores"},
                  false,
                  false,
                  false,
                  true,
                  "",
                  "unknown option \"scores\" (poo --help lists the options)"},
        ParseCase{{"--bad\nline"},
                  false,
                  false,
                  false,
                  true,
                  "",
                  "unknown option \"--bad\\x0aline\" (poo --help lists the options)"}));

// Help and version are printed without a window, and nothing is written anywhere.
class CommandLineRun : public ::testing::Test {
   protected:
    // The scratch folder becomes the current one, so relative names such as "scores" end up in it
    // and a stray file would be noticed there.
    void SetUp() override {
        HeadlessReset();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
    }
    // The old folder is restored while the scratch folder still exists, since the fixture's
    // members are destroyed only after TearDown.
    void TearDown() override { std::filesystem::current_path(previous); }

    // Runs the whole program with both output streams captured and returns its exit code. The
    // vector is a copy, so adding the program's name leaves the caller's list alone, but the
    // strings are only pointed to and must outlive the call. out and err hold the latest run
    // alone.
    int Run(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "poo");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int code = RunCommandLine(static_cast<int>(arguments.size()), arguments.data());
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return code;
    }

    // Usable only where the test itself has put nothing in the scratch folder, since any entry at
    // all counts as written.
    void ExpectNothingShownOrWritten() {
        EXPECT_EQ(HeadlessPresentCount(), 0u);
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    }

    ScratchFolder folder;
    std::filesystem::path previous;
    std::string out;
    std::string err;
};

TEST_F(CommandLineRun, VersionIsPrintedAlone) {
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out, "poo 1.0.0\n");
    EXPECT_EQ(err, "");
    EXPECT_EQ(HeadlessFailedStart(), "");
    ExpectNothingShownOrWritten();
}

TEST_F(CommandLineRun, HelpListsTheOptionsKeysAndFolders) {
    // --window comes first and would otherwise start a game; the request for help takes
    // precedence.
    EXPECT_EQ(Run({"--window", "--help"}), 0);
    // Only these parts are searched for, which leaves the wording and layout around them free to
    // change.
    for (const char* part :
         {"--window", "--fullscreen", "--dir DIR", "--verbose", "POO_RENDERER", "--version",
          "--help", "Keys:", "Control", "Escape", "P or Pause", "F11 or Alt+Enter", "F12",
          "gamepad", "sound/ and music/", "HIGHSCORE.DAT", "beside the program"}) {
        EXPECT_NE(out.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(err, "");
    ExpectNothingShownOrWritten();
}

// The usage names the keys in force: the player's own from poo.cfg of the data folder.
TEST_F(CommandLineRun, HelpNamesThePlayersKeys) {
    // One action gets a single key and another gets two, which the usage joins with "or". Pause is
    // not mentioned in the file and must keep its default keys.
    WriteText(folder.Path() + "poo.cfg", "key_up=W\nkey_belch=SPACE Z\n");
    EXPECT_EQ(Run({"--help"}), 0);
    // The settings are global, so the defaults are put back to keep these keys out of tests that
    // run later in the same process.
    g_settings = Settings{};
    for (const char* part :
         {"W, LEFT, DOWN, RIGHT walk,", "SPACE or Z belches,", "P or Pause pauses"}) {
        EXPECT_NE(out.find(part), std::string::npos) << part << " in " << out;
    }
    EXPECT_EQ(err, "");
}

// Verbose, the game says in one line how its picture is shown; else it says nothing.
TEST_F(CommandLineRun, VerboseSaysHowThePictureIsShown) {
    const std::string said = "poo: the picture is kept in memory by the headless window\n";
    for (bool verbose : {false, true}) {
        // SetUp resets the headless window for the first pass only. The close request is posted
        // before the run because Run returns only once the game has ended.
        HeadlessReset();
        HeadlessPostClose();
        std::vector<const char*> arguments{"--dir", "scores"};
        if (verbose) {
            arguments.push_back("--verbose");
        }
        EXPECT_EQ(Run(arguments), 0);
        // Comparing the search result with verbose covers both passes: the line must be there with
        // the option and absent without it.
        EXPECT_EQ(err.find(said) != std::string::npos, verbose) << err;
    }
}

TEST_F(CommandLineRun, BadOptionIsOneLineAndExitCodeTwo) {
    EXPECT_EQ(Run({"--help", "--frames"}), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "poo: unknown option \"--frames\" (poo --help lists the options)\n");
    EXPECT_EQ(HeadlessFailedStart() + "\n", err) << "the same line where the platform shows it";
    EXPECT_EQ(Run({"--dir"}), 2);
    EXPECT_EQ(err, "poo: --dir needs a folder\n");
    EXPECT_EQ(HeadlessFailedStart() + "\n", err);
    ExpectNothingShownOrWritten();
}

// --dir naming a folder that is not there: it is made, as the data folder is; one that cannot be
// had is refused before anything is shown, in one line with exit code 2, which the platform also
// shows its own way (on Windows in a box), and leaves none of the folders made on the way to it.
TEST_F(CommandLineRun, DirIsMadeOrRefusedAtStart) {
    const std::string kLong(300, 'n');
    std::string deep = "deep";
    while (deep.size() < 5000) {
        deep += "/" + std::string(200, 'd');
    }
    struct Case {
        const char* what;
        std::string dir;
        int code;
        std::string said;
    };
    const Case cases[] = {
        {"missing, two deep", "new/scores", 0, ""},
        {"a file", "file", 2,
         "poo: --dir \"file\": it or a folder on the way to it is a file, not a folder\n"},
        {"under a file", "file/scores", 2,
         "poo: --dir \"file/scores\": it or a folder on the way to it is a file, not a folder\n"},
        {"a name too long", kLong, 2, "poo: --dir \"" + kLong + "\": File name too long\n"},
        {"a name too long under new folders", "made/on/" + kLong, 2,
         "poo: --dir \"made/on/" + kLong + "\": File name too long\n"},
        {"longer than a path can be", deep, 2, "poo: --dir \"" + deep + "\": File name too long\n"},
    };
    WriteText(folder.Path() + "file", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessReset();
        HeadlessPostClose();
        EXPECT_EQ(Run({"--dir", c.dir.c_str()}), c.code);
        EXPECT_EQ(err, c.said);
        EXPECT_EQ(HeadlessFailedStart() + (c.code == 0 ? "" : "\n"), c.said)
            << "a refused folder shown as the platform shows a failed start";
        if (c.code == 0) {
            EXPECT_TRUE(std::filesystem::exists(folder.Path() + c.dir + "/HIGHSCORE.DAT"));
        } else {
            EXPECT_EQ(HeadlessPresentCount(), 0u);
            std::string first = c.dir.substr(0, c.dir.find('/'));
            std::error_code unnamed;
            EXPECT_EQ(std::filesystem::exists(folder.Path() + first, unnamed), first == "file");
        }
    }
    ChooseDataFolder("");
}

}  // namespace

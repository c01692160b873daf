#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/fixture_files.h"

namespace {

// What one run left behind. The exit code stays -1 unless the command ended by exiting.
struct SimRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Splits at line breaks and drops them. A last piece without a break still counts as a line, and a
// break at the very end adds no empty one: "a\nb" and "a\n" + "b\n" both give two lines, an empty
// text none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// Makes a word safe from the shell's own reading by putting it in single quotes. A quote inside
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. Spaces and
// line breaks reach the program unchanged.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// poo-sim as a program is run: arguments, standard input, exit code, standard output and error.
class SimTest : public ::testing::Test {
   protected:
    // 'from': the folder poo-sim starts in, when not the test's own.
    SimRun Run(const std::vector<std::string>& args, const std::string& input = "",
               const std::string& from = "") {
        // Standard input comes from a file in each run, so a program that reads it meets the end
        // of the file instead of waiting on the terminal.
        WriteFile(folder.Path() + "stdin", std::vector<uint8_t>(input.begin(), input.end()));
        // The change of folder happens in the shell that std::system starts, so the test program
        // itself stays where it is.
        std::string command = from.empty() ? "" : "cd " + Quoted(from) + " && ";
        command += Quoted(POO_BINARY_DIR "/poo-sim");
        for (const std::string& arg : args) {
            command += " " + Quoted(arg);
        }
        command += " <" + Quoted(folder.Path() + "stdin") + " >" +
                   Quoted(folder.Path() + "stdout") + " 2>" + Quoted(folder.Path() + "stderr");
        int status = std::system(command.c_str());
        SimRun run;
        // std::system returns a wait status, not the exit code: on Linux an exit code of 2 arrives
        // as 512 and has to be unpacked.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The next run writes to the same two files, so their contents are copied into the result
        // now.
        run.out = ReadText(folder.Path() + "stdout");
        run.err = ReadText(folder.Path() + "stderr");
        return run;
    }
    // A working folder of its own for each run, so no run sees the high scores of another.
    std::string Work() {
        std::string dir = folder.Path() + "work" + std::to_string(++runs);
        // The file is there for the sake of its folder, which poo-sim needs to find when it is
        // named by --dir.
        WriteFile(dir + "/.keep", {});
        return dir;
    }
    ScratchFolder folder;
    int runs = 0;
};

TEST_F(SimTest, EveryFailureIsOneLineAndExitCodeTwo) {
    WriteFile(folder.Path() + "scripts/.keep", {});
    WriteFile(folder.Path() + "bad.keys", {'5', ' ', 'U', 'P', '\n', '7', ' ', 'J', 'U', 'M', 'P'});
    WriteText(folder.Path() + "long-line.keys", "5 UP\n7" + std::string(5000, ' ') + "UP\n");
    // A script one byte longer than the limit, without writing its bytes.
    WriteText(folder.Path() + "huge.keys", "");
    std::filesystem::resize_file(folder.Path() + "huge.keys", (16 << 20) + 1);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* named;  // the message names the culprit
    };
    const Case cases[] = {
        {"unknown option", {"--frames", "1", "--fast"}, "--fast"},
        {"frames not a number", {"--frames", "ten"}, "ten"},
        {"frames with a line break", {"--frames", "1\n2"}, "--frames"},
        {"shot with a line break in its name", {"--frames", "1", "--shot", "x\ny"}, "--shot"},
        {"missing value", {"--frames", "1", "--seed"}, "--seed"},
        {"no frames", {"--seed", "4"}, "--frames"},
        {"key script missing",
         {"--frames", "1", "--keys", folder.Path() + "none.keys"},
         "none.keys"},
        {"key script is a folder",
         {"--frames", "1", "--keys", folder.Path() + "scripts"},
         "scripts"},
        {"unknown key in the script",
         {"--frames", "1", "--keys", folder.Path() + "bad.keys"},
         "line 2"},
        {"a line of the script longer than the limit",
         {"--frames", "1", "--keys", folder.Path() + "long-line.keys"},
         "line 2: longer than 4096 characters"},
        {"a script longer than the limit",
         {"--frames", "1", "--keys", folder.Path() + "huge.keys"},
         "longer than 16 MiB"},
        {"an endless script", {"--frames", "1", "--keys", "/dev/zero"}, "/dev/zero"},
        {"trace into a folder", {"--frames", "1", "--trace", folder.Path() + "scripts"}, "scripts"},
        {"picture of a late frame into a missing folder",
         {"--frames", "1", "--shot", "5000:" + folder.Path() + "nowhere/late.png"},
         "late.png"},
        {"picture onto a folder",
         {"--frames", "1", "--shot", "0:" + folder.Path() + "scripts"},
         "scripts"},
        {"working folder missing",
         {"--frames", "1", "--dir", folder.Path() + "nowhere"},
         "nowhere"},
        {"frame pattern with a gap", {"--frames", "1", "--frame-ms", "16,,17"}, "16,,17"},
        {"replay missing", {"--replay", folder.Path() + "none.replay"}, "none.replay"},
        {"replay that is a key script", {"--replay", folder.Path() + "bad.keys"}, "not a replay"},
        {"replay with frames of its own",
         {"--replay", folder.Path() + "bad.keys", "--frames", "5"},
         "--replay"},
    };
    for (const Case& c : cases) {
        SimRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.what;
        ASSERT_EQ(Lines(run.err).size(), 1u) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(run.err.back(), '\n') << c.what;
    }
}

// A key script handed through a pipe is read as a file is: a good one plays, a bad one is named.
TEST_F(SimTest, AKeyScriptMayComeThroughAPipe) {
    struct Case {
        const char* what;
        const char* script;
        int exitCode;
        const char* said;
    };
    const Case cases[] = {
        {"a good script", "0-2 RETURN\\n", 0, ""},
        {"a script with an unknown key", "0 RETURN\\n1 NOSUCHKEY\\n", 2, "line 2"},
    };
    for (const Case& c : cases) {
        std::string command = "printf '" + std::string(c.script) + "' | " +
                              Quoted(POO_BINARY_DIR "/poo-sim") + " --frames 3 --dir " +
                              Quoted(Work()) + " --keys /dev/stdin 2>" +
                              Quoted(folder.Path() + "stderr");
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.what;
        std::string err = ReadText(folder.Path() + "stderr");
        EXPECT_NE(err.find(c.said), std::string::npos) << c.what << ": " << err;
    }
}

// --help and --version answer on standard output, whatever else is asked, and play nothing.
TEST_F(SimTest, HelpAndVersionAnswerAloneAndPlayNothing) {
    std::string work = Work();
    SimRun version = Run({"--version"}, "", work);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "poo-sim 1.0.0\n");
    EXPECT_EQ(version.err, "");
    SimRun help = Run({"--frames", "100", "--trace", "help.jsonl", "--help"}, "", work);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    for (const char* option :
         {"usage: poo-sim", "--frames N", "--seed S", "--frame-ms MS", "--dir DIR", "--keys FILE",
          "--interactive", "--trace FILE", "--shot F:FILE.png", "--focus-lost F:MS",
          "--type F:TEXT", "--replay FILE", "--version", "--help"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " in " << help.out;
    }
    EXPECT_FALSE(std::filesystem::exists(work + "/help.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(work + "/HIGHSCORE.DAT"));
}

// Relative names of outputs are taken from the folder poo-sim starts in, not from --dir.
TEST_F(SimTest, RelativeOutputsAreNamedFromTheStartingFolder) {
    std::string work = Work();
    SimRun run =
        Run({"--frames", "2", "--dir", work, "--shot", "1:picture.png", "--trace", "trace.jsonl"},
            "", folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A PNG file starts with one byte that is not a letter, then the letters PNG, hence the three
    // characters from position 1.
    EXPECT_EQ(ReadText(folder.Path() + "picture.png").substr(1, 3), "PNG");
    EXPECT_EQ(Lines(ReadText(folder.Path() + "trace.jsonl")).size(), 2u);
    EXPECT_EQ(ReadText(work + "/picture.png"), "");
}

TEST_F(SimTest, TraceHoldsEveryRequiredFieldFromTheFirstFrame) {
    std::string keys = folder.Path() + "game.keys";
    std::string script = "700 RETURN\n";
    WriteFile(keys, std::vector<uint8_t>(script.begin(), script.end()));
    std::string trace = folder.Path() + "trace.jsonl";
    SimRun run = Run({"--frames", "760", "--keys", keys, "--trace", trace, "--dir", Work()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = Lines(ReadText(trace));
    ASSERT_EQ(lines.size(), 760u);
    // The opening bracket or brace is part of some names, so those fields are checked to be lists
    // or objects and not just to be present.
    const char* required[] = {
        "\"frame\":",           "\"ms\":",         "\"ranMode\":",         "\"gameMode\":",
        "\"modeState\":",       "\"sounds\":[",    "\"music\":{\"file\":", "\"menuItem\":",
        "\"menuTimer\":",       "\"score\":",      "\"stomach\":",         "\"meterLevel\":",
        "\"clock\":[",          "\"activeCops\":", "\"poo\":{\"tileX\":",  "\"cloudY\":",
        "\"chef\":{\"tileX\":", "\"alert\":",      "\"cops\":[",           "\"foods\":[",
        "\"condiments\":[",
    };
    // The first two frames, the one in which Return is pressed, and the last.
    for (size_t frame : {0u, 1u, 700u, 759u}) {
        for (const char* field : required) {
            EXPECT_NE(lines[frame].find(field), std::string::npos) << frame << " " << field;
        }
        // rfind with position 0 looks at the start of the line and nowhere else, so this asks
        // whether the line begins with the text.
        EXPECT_EQ(lines[frame].rfind("{\"frame\":" + std::to_string(frame) + ",", 0), 0u);
    }
    // The table only in the frames of the loading screen and the high-score table.
    EXPECT_NE(lines[0].find("\"ranMode\":-1"), std::string::npos);
    EXPECT_NE(lines[0].find("\"highScores\":[["), std::string::npos);
    EXPECT_EQ(lines[1].find("\"highScores\""), std::string::npos);
    // Frame 759 is a frame of play, to the cooking music.
    EXPECT_NE(lines[759].find("\"ranMode\":3"), std::string::npos);
    EXPECT_NE(lines[759].find("\"music\":{\"file\":\"music/cooking.mp3\""), std::string::npos);
}

TEST_F(SimTest, FramesStartAtWholeMillisecondsOfVirtualTime) {
    struct Case {
        std::vector<std::string> frameMs;
        std::vector<int> ms;  // of frames 0, 1, 2, 3, 59, 60
    };
    const Case cases[] = {
        {{}, {0, 16, 33, 50, 983, 1000}},
        {{"--frame-ms", "10"}, {0, 10, 20, 30, 590, 600}},
        {{"--frame-ms", "12.5"}, {0, 12, 25, 37, 737, 750}},
        {{"--frame-ms", "16,17,40"}, {0, 16, 33, 73, 1420, 1460}},
    };
    for (const Case& c : cases) {
        std::string trace = folder.Path() + "timing.jsonl";
        std::vector<std::string> args = {"--frames", "61", "--trace", trace, "--dir", Work()};
        args.insert(args.end(), c.frameMs.begin(), c.frameMs.end());
        ASSERT_EQ(Run(args).exitCode, 0);
        std::vector<std::string> lines = Lines(ReadText(trace));
        ASSERT_EQ(lines.size(), 61u);
        size_t index = 0;
        for (int frame : {0, 1, 2, 3, 59, 60}) {
            std::string expected = "{\"frame\":" + std::to_string(frame) +
                                   ",\"ms\":" + std::to_string(c.ms[index++]) + ",";
            EXPECT_EQ(lines[static_cast<size_t>(frame)].rfind(expected, 0), 0u)
                << lines[static_cast<size_t>(frame)].substr(0, 40);
        }
    }
}

// The high-score game of tests/replay, with steady frames and with uneven ones, kept as a replay
// and played again: the score it reaches is its header's, and a header that says otherwise fails.
TEST_F(SimTest, AKeptGameProvesItsScore) {
    std::string keys = ReadText(POO_SOURCE_DIR "/tests/replay/high_score.keys");
    WriteText(folder.Path() + "game.keys", keys.substr(0, keys.find("#run --frames 800")));
    for (const char* frameMs : {"16.667", "16,17,40,5,17,33"}) {
        std::string work = Work();
        ASSERT_EQ(Run({"--frames", "6000", "--seed", "3", "--keys", folder.Path() + "game.keys",
                       "--frame-ms", frameMs, "--dir", work})
                      .exitCode,
                  0);
        std::string kept;
        for (const std::string& name : PlatformListFiles(work + "/replays/")) {
            kept = work + "/replays/" + name;
        }
        ASSERT_FALSE(kept.empty()) << frameMs << ": no replay kept";
        std::string text = ReadText(kept);
        size_t score = text.find("\nscore ") + 7;
        std::string stated = text.substr(score, text.find('\n', score) - score);
        SimRun run = Run({"--replay", kept, "--dir", Work()});
        EXPECT_EQ(run.exitCode, 0) << frameMs << ": " << run.err;
        EXPECT_EQ(run.out, "score " + stated + "\n") << frameMs;
        WriteText(folder.Path() + "edited.replay",
                  text.substr(0, score) + "9" + text.substr(score));
        SimRun edited = Run({"--replay", folder.Path() + "edited.replay"});
        EXPECT_EQ(edited.exitCode, 1) << frameMs;
        EXPECT_EQ(edited.out, "score " + stated + "\n") << frameMs;
        EXPECT_NE(edited.err.find("9" + stated), std::string::npos) << edited.err;
    }
}

TEST_F(SimTest, InteractiveRunAnswersEachLineWithItsFrameAndEndsWithItsInput) {
    std::string trace = folder.Path() + "trace.jsonl";
    // Eleven frames: the loading screen, then the menu with Down held in the last five.
    std::string input = "\n\n\n\n\n\nDOWN\nDOWN\nDOWN LSHIFT\nDOWN\nDOWN\n";
    SimRun run = Run({"--interactive", "--trace", trace, "--dir", Work()}, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 11u);
    for (size_t frame = 0; frame < lines.size(); ++frame) {
        EXPECT_EQ(lines[frame].rfind("{\"frame\":" + std::to_string(frame) + ",", 0), 0u);
    }
    EXPECT_EQ(ReadText(trace), run.out);

    SimRun bad = Run({"--interactive", "--dir", Work()}, "\nUP\nJUMP\nUP\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(Lines(bad.out).size(), 2u);
    EXPECT_EQ(Lines(bad.err).size(), 1u);
    EXPECT_NE(bad.err.find("JUMP"), std::string::npos);

    // A line without end is cut at the limit, and the run ends there.
    SimRun endless = Run({"--interactive", "--dir", Work()}, "\nUP" + std::string(8000, ' '));
    EXPECT_EQ(endless.exitCode, 2);
    EXPECT_EQ(Lines(endless.out).size(), 1u);
    EXPECT_EQ(endless.err, "poo-sim: frame 1: a line longer than 4096 characters\n");
}

TEST_F(SimTest, SameArgumentsSameGameAnotherSeedAnotherGame) {
    std::string keys = folder.Path() + "walk.keys";
    std::string script = "700 RETURN\n1100-1400 RIGHT\n1401-1700 DOWN LCONTROL\n";
    WriteFile(keys, std::vector<uint8_t>(script.begin(), script.end()));
    auto play = [&](const char* seed, const char* name) {
        std::string trace = folder.Path() + name;
        std::string shot = folder.Path() + name + ".png";
        EXPECT_EQ(Run({"--frames", "1800", "--seed", seed, "--keys", keys, "--trace", trace,
                       "--shot", "1799:" + shot, "--dir", Work()})
                      .exitCode,
                  0);
        // Trace and picture are joined into one text, so a single comparison covers both.
        return ReadText(trace) + ReadText(shot);
    };
    std::string first = play("7", "a");
    // Without this, two runs that wrote nothing would count as the same game.
    ASSERT_GT(first.size(), 1000u);
    EXPECT_EQ(play("7", "b"), first);
    EXPECT_NE(play("8", "c"), first);
}

}  // namespace

// A trace line without its frame number and virtual time: the state of the game alone.
std::string GameState(const std::string& line) {
    // Keeps the line from the comma before ranMode on: {"frame":5,"ms":83,"ranMode":3 leaves
    // ,"ranMode":3 and what follows. A line without that field is returned whole.
    size_t state = line.find(",\"ranMode\":");
    return state == std::string::npos ? line : line.substr(state);
}

TEST_F(SimTest, AMinuteAwayFromTheWindowChangesNothingOfTheGame) {
    std::string keys = POO_SOURCE_DIR "/tests/replay/walk_eat_belch.keys";
    auto play = [&](std::vector<std::string> more, const std::string& name) {
        std::string trace = folder.Path() + name + ".jsonl";
        std::vector<std::string> args = {
            "--frames", "4000",    "--seed", "3",      "--keys",
            keys,       "--trace", trace,    "--shot", "3999:" + trace + ".png",
            "--dir",    Work()};
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(Run(args).exitCode, 0);
        return Lines(ReadText(trace));
    };
    std::vector<std::string> stayed = play({}, "stayed");
    // The window loses the focus at frame 2000 for 60000 ms of virtual time.
    std::vector<std::string> away = play({"--focus-lost", "2000:60000"}, "away");
    ASSERT_EQ(stayed.size(), 4000u);
    ASSERT_EQ(away.size(), 4000u);
    for (size_t frame = 0; frame < stayed.size(); ++frame) {
        ASSERT_EQ(GameState(away[frame]), GameState(stayed[frame])) << frame;
    }
    // Frame 1999 starts at 33316.67 ms as usual. Frame 2000 would start at 33333 and starts a
    // minute later, at 93333. The jump in time shows that the run really was away, so the equal
    // states above mean something.
    EXPECT_EQ(away[1999].rfind("{\"frame\":1999,\"ms\":33316,", 0), 0u);
    EXPECT_EQ(away[2000].rfind("{\"frame\":2000,\"ms\":93333,", 0), 0u);
    EXPECT_EQ(ReadText(folder.Path() + "away.jsonl.png"),
              ReadText(folder.Path() + "stayed.jsonl.png"));
}

TEST_F(SimTest, APauseInPlayGoesOnWhereItStopped) {
    // The same game twice, the second paused for three seconds at frame 1800; its later keys come
    // those 180 frames later.
    auto script = [](int delay, const char* pauseKey) {
        // With a delay of 180 the pause key is pressed at frame 1800 and again at 1980, and UP
        // moves from 2000-2100 to 2180-2280. With a delay of 0 there is no pause, and the key's
        // name serves just to name the files.
        std::string text = "700 RETURN\n1100-1400 RIGHT\n1401-1700 DOWN LCONTROL\n";
        if (delay > 0) {
            text += "1800 " + std::string(pauseKey) + "\n" + std::to_string(1800 + delay) + " " +
                    pauseKey + "\n";
        }
        text += std::to_string(2000 + delay) + "-" + std::to_string(2100 + delay) + " UP\n";
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    auto play = [&](int delay, const char* pauseKey) {
        std::string name = folder.Path() + pauseKey + std::to_string(delay);
        WriteFile(name + ".keys", script(delay, pauseKey));
        EXPECT_EQ(Run({"--frames", std::to_string(2400 + delay), "--seed", "5", "--keys",
                       name + ".keys", "--trace", name + ".jsonl", "--dir", Work()})
                      .exitCode,
                  0);
        return Lines(ReadText(name + ".jsonl"));
    };
    std::vector<std::string> straight = play(0, "P");
    ASSERT_EQ(straight.size(), 2400u);
    for (const char* key : {"P", "PAUSE"}) {
        std::vector<std::string> paused = play(180, key);
        ASSERT_EQ(paused.size(), 2580u);
        for (size_t frame = 0; frame < 1800; ++frame) {
            ASSERT_EQ(GameState(paused[frame]), GameState(straight[frame])) << key << " " << frame;
        }
        // While paused nothing moves: every frame stands as the one before the pause.
        for (size_t frame = 1800; frame < 1980; ++frame) {
            ASSERT_EQ(GameState(paused[frame]), GameState(straight[1799])) << key << " " << frame;
        }
        // Frame 1980, in which the key is pressed again, must already equal frame 1800 of the
        // straight game: no frame is lost or played twice.
        for (size_t frame = 1800; frame < 2400; ++frame) {
            ASSERT_EQ(GameState(paused[frame + 180]), GameState(straight[frame]))
                << key << " " << frame;
        }
    }
}

// A name typed through the system's text input is the same game as the keys that type it; a
// character the font cannot draw changes nothing.
TEST_F(SimTest, TextTypedIsTheGameOfTheKeysThatTypeIt) {
    std::string keyed = ReadText(POO_SOURCE_DIR "/tests/replay/high_score.keys");
    std::string unnamed;
    for (const std::string& line : Lines(keyed)) {
        // The keys of the name are pressed in frames 4200 to 4299, so a line that starts with 42
        // belongs to it. A changed recording that types the name at other frames needs a new test
        // here.
        bool typesTheName = line.rfind("42", 0) == 0;
        unnamed += typesTheName ? "" : line + "\n";
    }
    // Makes sure that some lines were taken out; otherwise the keys would still type the name.
    ASSERT_LT(unnamed.size(), keyed.size());
    WriteFile(folder.Path() + "unnamed.keys", std::vector<uint8_t>(unnamed.begin(), unnamed.end()));
    auto play = [&](const std::string& keys, std::vector<std::string> more, const char* name) {
        std::string trace = folder.Path() + name;
        std::vector<std::string> args = {"--frames", "4700",    "--seed", "3",     "--keys",
                                         keys,       "--trace", trace,    "--dir", Work()};
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(Run(args).exitCode, 0);
        return Lines(ReadText(trace));
    };
    std::vector<std::string> byKeys =
        play(POO_SOURCE_DIR "/tests/replay/high_score.keys", {}, "keys");
    // The frames match those of the recorded keys. Z, o and r are followed by an e with two dots,
    // which the font lacks, then by a b that the Backspace at 4240 removes, and by p: Zorp.
    std::vector<std::string> byText =
        play(folder.Path() + "unnamed.keys",
             {"--type", "4200:Z", "--type", "4210:o", "--type", "4220:r", "--type", "4225:\xc3\xab",
              "--type", "4230:b", "--type", "4240:\b", "--type", "4250:p"},
             "text");
    ASSERT_EQ(byKeys.size(), 4700u);
    EXPECT_NE(byKeys[4300].find("\"playerName\":\"Zorp\""), std::string::npos) << byKeys[4300];
    // Whole lines are compared here, frame number and time included, since both runs keep the same
    // clock.
    EXPECT_EQ(byText, byKeys);
}

// The player's keys from poo.cfg in the working folder: a game walked with W, A, S, D and belched
// with Space is the game of the arrows and Control; a line the game cannot take is told once and
// leaves that action its own keys; without such lines the arrows play.
TEST_F(SimTest, PlayersKeysFromPooCfgPlayTheGame) {
    std::string arrows = ReadText(POO_SOURCE_DIR "/tests/replay/walk_eat_belch.keys");
    std::string letters;
    std::istringstream words(arrows);
    const std::map<std::string, std::string> kBound = {
        {"UP", "W"}, {"DOWN", "S"}, {"LEFT", "A"}, {"RIGHT", "D"}, {"LCONTROL", "SPACE"}};
    // Rewrites the script word by word: 1100-1400 RIGHT becomes 1100-1400 D. Words that are not in
    // the map, such as frame numbers, stay as they are.
    for (std::string line; std::getline(words, line);) {
        std::istringstream fields(line);
        std::string word;
        std::string out;
        while (fields >> word) {
            auto bound = kBound.find(word);
            out += (out.empty() ? "" : " ") + (bound == kBound.end() ? word : bound->second);
        }
        letters += out + "\n";
    }
    WriteFile(folder.Path() + "letters.keys", std::vector<uint8_t>(letters.begin(), letters.end()));
    auto play = [&](const std::string& keys, const std::string& config, const char* name) {
        std::string dir = Work();
        if (!config.empty()) {
            WriteFile(dir + "/poo.cfg", std::vector<uint8_t>(config.begin(), config.end()));
        }
        std::string trace = folder.Path() + name;
        SimRun run = Run(
            {"--frames", "3000", "--seed", "5", "--keys", keys, "--trace", trace, "--dir", dir});
        EXPECT_EQ(run.exitCode, 0) << name;
        std::vector<std::string> lines = Lines(ReadText(trace));
        // The error text goes in as one more entry after the trace, so comparing two results also
        // compares what the player was told. That makes 3000 frames and one entry, 3001.
        lines.push_back(run.err);
        return lines;
    };
    const std::string byArrows = POO_SOURCE_DIR "/tests/replay/walk_eat_belch.keys";
    const std::string byLetters = folder.Path() + "letters.keys";
    // The line for A ends with a carriage return as well, as a file saved on Windows would; it
    // must be read like the others.
    const std::string bound = "key_up=W\nkey_down=S\nkey_left=A\r\nkey_right=D\nkey_belch=SPACE\n";
    std::vector<std::string> arrowGame = play(byArrows, "", "arrows");
    ASSERT_EQ(arrowGame.size(), 3001u);
    std::vector<std::string> letterGame = play(byLetters, bound, "letters");
    EXPECT_EQ(letterGame, arrowGame);
    // Bound keys replace the game's own: the arrows no longer walk.
    std::vector<std::string> arrowsBound = play(byArrows, bound, "arrows bound");
    // The last frame is enough: a player who never walked does not end up in the same state.
    EXPECT_NE(GameState(arrowsBound[2999]), GameState(arrowGame[2999]));
    // One key of each list is enough, and a list may hold the arrows again.
    std::vector<std::string> both = play(
        byArrows, "key_up=W UP\nkey_down=S DOWN\nkey_left=A LEFT\nkey_right=RIGHT D\n", "both");
    EXPECT_EQ(both, arrowGame);
    // A bad line: one message naming it, and the action keeps Control.
    std::vector<std::string> bad = play(byArrows, "key_belch=SPAC\nkey_up=\n", "bad");
    std::vector<std::string> told = Lines(bad.back());
    ASSERT_EQ(told.size(), 2u) << bad.back();
    EXPECT_NE(told[0].find("line 1"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("SPAC"), std::string::npos) << told[0];
    EXPECT_NE(told[1].find("line 2"), std::string::npos) << told[1];
    // The error texts differ on purpose, so both are removed and the games alone are compared.
    bad.pop_back();
    arrowGame.pop_back();
    EXPECT_EQ(bad, arrowGame);
}

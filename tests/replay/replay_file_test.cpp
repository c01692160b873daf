#include "replay/replay_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/scan_codes.h"
#include "replay/kept_replays.h"
#include "tests/support/fixture_files.h"
#include "tests/support/scratch_folder.h"

namespace {

Replay SmallReplay() {
    Replay replay;
    replay.game = GameVersion();
    replay.date = "2027-01-04 01:32:33";
    replay.name = "Zo \\rp";
    replay.score = 140;
    replay.entry = 3;
    replay.start = ReplayStart{3173050, 11650, 250, 1};
    replay.controls[ActionUp] = {DIK_UP, DIK_W};
    replay.controls[ActionBelch] = {DIK_LCONTROL, PAD_BELCH};
    replay.frameDeltas = {0, 17, 17, 16, 17, 17, 16, 33, 5, 5, 5, 17};
    replay.keys = {{3, {}}, {2, {DIK_LEFT, DIK_LCONTROL}}, {6, {PAD_UP}}, {1, {DIK_RETURN}}};
    replay.typed = {{4, U"Zo\bor"}, {11, U"\u00e9\\"}};
    return replay;
}

std::string SmallText() {
    return FormatReplay(SmallReplay());
}

TEST(ReplayFile, WritesWhatItReadsBackTheSame) {
    Replay read;
    std::string error;
    ASSERT_TRUE(ParseReplay(SmallText(), read, error)) << error;
    EXPECT_EQ(read, SmallReplay());
    EXPECT_EQ(FormatReplay(read), SmallText());
    std::vector<std::vector<uint8_t>> keys = KeysByFrame(read);
    ASSERT_EQ(keys.size(), read.frameDeltas.size());
    EXPECT_EQ(keys[3], (std::vector<uint8_t>{DIK_LEFT, DIK_LCONTROL}));
    EXPECT_EQ(keys[11], std::vector<uint8_t>{DIK_RETURN});
}

TEST(ReplayFile, HeaderReadsAsPlainLines) {
    std::string text = SmallText();
    for (const char* line :
         {"poo-replay 1\n", "score 140\n", "entry 3\n", "name Zo \\\\rp\n",
          "date 2027-01-04 01:32:33\n", "type 4 Zo\\bor\n", "type 11 \\u{e9}\\\\\n", "keys 6 xF0\n",
          "time 0 (17 17 16)*2 33 5*3 17\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;
    }
}

// Three minutes at 60 frames a second, a key changing every third of a second, and the jitter
// of a real window's clock now and then.
TEST(ReplayFile, AThreeMinuteGameIsAFewKilobytes) {
    Replay replay = SmallReplay();
    replay.frameDeltas.clear();
    replay.keys.clear();
    replay.typed.clear();
    constexpr uint8_t kWalks[] = {DIK_LEFT, DIK_UP, DIK_RIGHT, DIK_DOWN};
    for (int frame = 0; frame < 3 * 60 * 60; ++frame) {
        uint32_t delta = frame % 3 == 2 ? 16 : 17;
        replay.frameDeltas.push_back(frame % 150 == 7 ? delta + 1 : delta);
        if (frame % 20 == 0) {
            replay.keys.push_back({20, {kWalks[frame / 20 % 4]}});
        }
    }
    std::string text = FormatReplay(replay);
    EXPECT_LT(text.size(), 10000u);
    Replay read;
    std::string error;
    ASSERT_TRUE(ParseReplay(text, read, error)) << error;
    EXPECT_EQ(read, replay);
}

struct HostileCase {
    const char* what;
    std::string text;
    const char* named;  // what the one line of the error names
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ReplayFile, RefusesWhatIsNoWholeReplayWithOneLine) {
    const std::string good = SmallText();
    std::string noise;
    for (int i = 0; i < 5000; ++i) {
        noise += static_cast<char>((i * 7919 + 13) % 256);
    }
    const HostileCase cases[] = {
        {"empty", "", "not a replay"},
        {"binary noise", noise, "not a replay"},
        {"noise after the first line", "poo-replay 1\n" + noise, "line 2"},
        {"another format", Replaced(good, "poo-replay 1", "poo-replay 2"), "another format"},
        {"cut before the end line", good.substr(0, good.size() - 4), "cut short"},
        {"cut in the middle of the frames", good.substr(0, good.find("keys 2")), "cut short"},
        {"frames that do not add up", Replaced(good, "frames 12", "frames 13"), "do not add up"},
        {"a key no keyboard has", Replaced(good, "keys 1 RETURN", "keys 1 ENTER"), "ENTER"},
        {"a group never closed", Replaced(good, "5*3 17\n", "5*3 (17\n"), "never closed"},
        {"a group within a group", Replaced(good, "(17 17 16)*2", "(17 (17 16)*2"), "inside"},
        {"a time too long for a frame", Replaced(good, "time 0 ", "time 99999999999 "),
         "frame time"},
        {"a header line twice", Replaced(good, "entry 3\n", "entry 3\nscore 1\n"), "second"},
        {"a header line missing", Replaced(good, "random 3173050\n", ""), "random"},
        {"an entry past the table", Replaced(good, "entry 3", "entry 11"), "entry"},
        {"a negative score", Replaced(good, "score 140", "score -5"), "score"},
        {"more after the end", good + "keys 5\n", "after the \"end\""},
        {"a line too long", Replaced(good, "date 2027-01-04 01:32:33", std::string(5000, 'x')),
         "longer than"},
        {"text typed after the last frame", Replaced(good, "type 11", "type 12"), "after the last"},
        {"a control character in the header", Replaced(good, "game ", "game \x1b"), "plain text"},
        {"a broken escape in typed text", Replaced(good, "\\u{e9}", "\\u{zz}"), "escapes"},
        {"more frames than ten hours", Replaced(good, "5*3", "5*2000000 5*2000000"), "more frames"},
    };
    for (const HostileCase& c : cases) {
        Replay replay;
        std::string error;
        EXPECT_FALSE(ParseReplay(c.text, replay, error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find_first_of("\n\r\x1b"), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ReplayFile, AFileOfAnotherVersionOrHugeOrMissingIsRefusedByName) {
    ScratchFolder folder;
    WriteText("./old.replay",
              Replaced(SmallText(), "game " + std::string(GameVersion()), "game 0.0.1"));
    {
        // 100 MB without writing them: the reader stops at its limit all the same.
        std::ofstream huge("huge.replay", std::ios::binary);
        huge << SmallText();
        huge.seekp(100 << 20);
        huge.put('\n');
    }
    const HostileCase cases[] = {
        {"another version", "old.replay", "poo 0.0.1"},
        {"100 MB", "huge.replay", "larger than 16 MB"},
        {"missing", "none.replay", "no such file"},
        {"a folder", ".", "not a file"},
    };
    for (const HostileCase& c : cases) {
        Replay replay;
        std::string error;
        EXPECT_FALSE(ReadReplayFile(c.text, replay, error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
    WriteText("./good.replay", SmallText());
    Replay replay;
    std::string error;
    EXPECT_TRUE(ReadReplayFile("good.replay", replay, error)) << error;
}

}  // namespace

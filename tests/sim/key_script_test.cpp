// The keys of a script, frame by frame: overlapping holds, gaps, frames asked out of order, and
// the same answers as reading every line for every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "input/keyboard.h"
#include "sim/key_script.h"

namespace {

// Expected keys are written in ascending order of their codes, as KeysAt returns them: Control
// before Right.
std::vector<uint8_t> Codes(std::initializer_list<uint8_t> codes) {
    return std::vector<uint8_t>(codes);
}

TEST(KeyScript, HoldsOverlapAndEndWhereTheirLinesSay) {
    KeyScript script;
    std::string error;
    // The text also holds a comment line, a blank line and a comment after a key. RIGHT is named
    // by two lines for frame 15 but must come back once, and the last line checks that a very
    // large frame number is found.
    ASSERT_TRUE(
        script.Parse("# walk, then belch while walking\n"
                     "10-20 RIGHT\n"
                     "15 LCONTROL RIGHT\n"
                     "\n"
                     "30-31 UP # up\n"
                     "1000000000 ESCAPE\n",
                     error))
        << error;
    struct Case {
        uint64_t frame;
        std::vector<uint8_t> keys;
    };
    const Case cases[] = {
        {0, {}},
        {9, {}},
        {10, Codes({DIK_RIGHT})},
        {15, Codes({DIK_LCONTROL, DIK_RIGHT})},
        {16, Codes({DIK_RIGHT})},
        {20, Codes({DIK_RIGHT})},
        {21, {}},
        {31, Codes({DIK_UP})},
        {32, {}},
        {999999999, {}},
        {1000000000, Codes({DIK_ESCAPE})},
        {1000000001, {}},
    };
    // Asked forwards, then backwards: an answer may not depend on which frame was asked before it.
    for (bool backwards : {false, true}) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[backwards ? std::size(cases) - 1 - i : i];
            EXPECT_EQ(script.KeysAt(c.frame), c.keys) << "frame " << c.frame;
        }
    }
}

// Random scripts of many short and long holds, against the plain reading of every line.
TEST(KeyScript, LookUpAgreesWithReadingEveryLine) {
    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so a
    // failing round comes back on the next run.
    std::mt19937 random(16);
    const char* const names[] = {"UP", "DOWN", "LEFT", "RIGHT", "LCONTROL", "A", "RETURN"};
    const uint8_t codes[] = {DIK_UP,       DIK_DOWN, DIK_LEFT,  DIK_RIGHT,
                             DIK_LCONTROL, DIK_A,    DIK_RETURN};
    for (int round = 0; round < 20; ++round) {
        struct Line {
            uint64_t from, to;
            int key;
        };
        std::vector<Line> lines;
        std::string text;
        int count = 1 + static_cast<int>(random() % 200);
        for (int i = 0; i < count; ++i) {
            uint64_t from = random() % 500;
            // About one hold in four lasts up to 300 frames, the others one to three, since both
            // ends count. Long holds thus lie over many short ones.
            uint64_t to = from + (random() % 4 == 0 ? random() % 300 : random() % 3);
            int key = static_cast<int>(random() % std::size(names));
            lines.push_back({from, to, key});
            text += std::to_string(from) + "-" + std::to_string(to) + " " + names[key] + "\n";
        }
        KeyScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(text, error)) << error;
        // The latest possible end is 499 + 299 = 798, so the walk to 900 also asks about frames
        // after the last hold.
        for (uint64_t frame = 0; frame < 900; frame += 1 + random() % 3) {
            // The set drops a key held by several lines at once and sorts by code, which is the
            // form KeysAt must answer in.
            std::set<uint8_t> held;
            for (const Line& line : lines) {
                if (frame >= line.from && frame <= line.to) {
                    held.insert(codes[line.key]);
                }
            }
            EXPECT_EQ(script.KeysAt(frame), std::vector<uint8_t>(held.begin(), held.end()))
                << "round " << round << ", frame " << frame;
        }
    }
}

}  // namespace

// The floor and the other whole-screen pictures are drawn again by copying back only what was
// drawn over them in that buffer, and the restaurant is not drawn under the game-over card at
// rest. Every picture of long scripted games, the whole program as a player runs it, is the same
// as with each such picture copied whole and everything drawn, every frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sim/key_script.h"
#include "tests/support/fixture_files.h"
#include "tests/support/scratch_run.h"

namespace {

struct Pictures {
    std::vector<uint64_t> hashes;  // of every picture shown, a pass after another
    std::vector<int> modes;        // the screen each pass ended on
};

struct Scenario {
    const char* what;
    std::string keys;
    uint32_t seed;
    uint64_t frames;
    std::vector<uint32_t> framePattern;  // empty: steady frames
};

// Four pixels at a time: the pictures of some 70,000 passes are hashed.
uint64_t PictureHash(const uint16_t* pixels) {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < 320 * 240; i += 4) {
        uint64_t four;
        std::memcpy(&four, pixels + i, sizeof(four));
        hash = (hash ^ four) * 1099511628211ull;
        hash ^= hash >> 32;
    }
    return hash;
}

Pictures Play(const Scenario& scenario, bool whole) {
    KeyScript script;
    std::string error;
    EXPECT_TRUE(script.Parse(scenario.keys, error)) << error;
    RedrawBackgroundsWhole(whole);
    Pictures pictures;
    {
        ScratchRun game;
        game.Reset(BuildFolder());
        if (!scenario.framePattern.empty()) {
            game.SetFramePattern(scenario.framePattern);
        }
        HeadlessSetSeed(scenario.seed);
        game.Start();
        for (uint64_t frame = 0; frame < scenario.frames && game.Pass(script.KeysAt(frame));
             ++frame) {
            pictures.hashes.push_back(PictureHash(HeadlessFrame()));
            pictures.modes.push_back(g_gameMode);
        }
    }
    RedrawBackgroundsWhole(false);
    return pictures;
}

// The high-score game of the replays: a game to its end, the name typed, the table.
std::string HighScoreGame() {
    std::string text = ReadText(POO_SOURCE_DIR "/tests/replay/high_score.keys");
    return text.substr(0, text.find("#run --frames 800"));
}

TEST(BackgroundAreas, EveryPictureIsAsWithTheWholeBackgroundCopied) {
    const Scenario scenarios[] = {
        {"the high-score game", HighScoreGame(), 3, 6000, {}},
        {"the high-score game, uneven frames", HighScoreGame(), 3, 6000, {9, 25, 16, 33, 1, 17}},
        {"game after game, with pauses in and out of play",
         GameAfterGameKeys(24000, true),
         1,
         24000,
         {}},
    };
    for (const Scenario& c : scenarios) {
        const Pictures reference = Play(c, true);
        const Pictures drawn = Play(c, false);
        // The high-score game quits from the title at its end.
        ASSERT_EQ(drawn.hashes.size(), reference.hashes.size()) << c.what;
        int played = 0;
        for (size_t frame = 0; frame < drawn.hashes.size(); ++frame) {
            ASSERT_EQ(drawn.hashes[frame], reference.hashes[frame])
                << c.what << ": frame " << frame << ", screen " << drawn.modes[frame];
            played += drawn.modes[frame] == ModePlay;
        }
        // The scenario reached the restaurant's floor for most of its length.
        EXPECT_GT(played, static_cast<int>(c.frames / 3)) << c.what;
    }
}

}  // namespace

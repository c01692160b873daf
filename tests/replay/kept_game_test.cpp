// A game played to its end is kept as a replay, and the replay plays it again exactly: the same
// picture in every frame and the same score, with steady frames and with uneven ones.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/settings_file.h"
#include "platform/headless/headless.h"
#include "replay/kept_replays.h"
#include "replay/replay_frames.h"
#include "replay/title_demo.h"
#include "sim/key_script.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

uint64_t PictureHash(const std::vector<uint16_t>& pixels) {
    uint64_t hash = 14695981039346656037ull;
    for (uint16_t pixel : pixels) {
        hash = (hash ^ pixel) * 1099511628211ull;
    }
    return hash;
}

bool InGame(int mode) {
    return mode == ModeGameStart || mode == ModePlay;
}

class KeptGame : public GameRun {
   protected:
    // The first run of the high-score scenario: the pictures from the game's first frame to the
    // frame that ends it.
    std::vector<uint64_t> PlayScenario() {
        KeyScript script;
        std::string error;
        std::string text = ReadText(POO_SOURCE_DIR "/tests/replay/high_score.keys");
        text = text.substr(0, text.find("#run --frames 800"));
        EXPECT_TRUE(script.Parse(text, error)) << error;
        std::vector<uint64_t> pictures;
        HeadlessSetSeed(3);
        Start();
        for (uint64_t frame = 0; frame < 6000; ++frame) {
            int ranMode = g_gameMode;
            Pass(script.KeysAt(frame));
            if (InGame(ranMode) || (!pictures.empty() && InGame(ranMode))) {
                pictures.push_back(PictureHash(Screen()));
            }
            if (!pictures.empty() && !InGame(g_gameMode)) {
                break;
            }
        }
        Finish();
        return pictures;
    }

    Replay TheKeptReplay() {
        std::vector<std::string> kept = PlatformListFiles(ReplayFolder());
        EXPECT_EQ(kept.size(), 1u);
        Replay replay;
        std::string error;
        EXPECT_TRUE(!kept.empty() && ReadReplayFile(ReplayFolder() + kept[0], replay, error))
            << error;
        return replay;
    }

    // A fresh program plays the replay headless, each frame at the time it was played.
    std::vector<uint64_t> PlayBack(const Replay& replay) {
        Reset(ProgramFolder());
        Start();
        PlayReplayAtTitle(replay, PlaybackCheck);
        HeadlessSetTime(0);
        RunPass();
        std::vector<uint64_t> pictures;
        uint64_t time = 0;
        while (PlaybackFramesPlayed() < replay.frameDeltas.size()) {
            time += replay.frameDeltas[PlaybackFramesPlayed()];
            HeadlessSetTime(static_cast<uint32_t>(time));
            uint32_t before = PlaybackFramesPlayed();
            RunPass();
            if (PlaybackFramesPlayed() == before) {
                ADD_FAILURE() << "the replay stopped at frame " << before;
                break;
            }
            pictures.push_back(PictureHash(Screen()));
        }
        return pictures;
    }
};

TEST_F(KeptGame, PlaysAgainToTheSameScoreAndPictures) {
    std::vector<uint64_t> played = PlayScenario();
    Replay replay = TheKeptReplay();
    EXPECT_EQ(replay.score, 140);
    EXPECT_EQ(replay.name, "Zorp");
    EXPECT_EQ(replay.entry, 1);
    EXPECT_EQ(replay.frameDeltas.size(), played.size());
    std::string table = ReadText("HIGHSCORE.DAT");
    std::vector<uint64_t> again = PlayBack(replay);
    EXPECT_EQ(PlaybackScore(), 140);
    EXPECT_EQ(again, played);
    Finish();
    EXPECT_EQ(ReadText("HIGHSCORE.DAT"), table) << "a replay entered its score";
    EXPECT_EQ(PlatformListFiles(ReplayFolder()).size(), 1u) << "a replay kept a replay";
}

TEST_F(KeptGame, PlaysAgainAGameOfUnevenFrames) {
    SetFramePattern({16, 17, 40, 5, 17, 33, 1, 16});
    std::vector<uint64_t> played = PlayScenario();
    Replay replay = TheKeptReplay();
    EXPECT_NE(std::count(replay.frameDeltas.begin(), replay.frameDeltas.end(), 40u), 0);
    std::vector<uint64_t> again = PlayBack(replay);
    EXPECT_EQ(PlaybackScore(), replay.score);
    EXPECT_EQ(again, played);
}

TEST_F(KeptGame, TheGamesOwnDemoStillPlaysToItsScore) {
    Replay demo;
    ASSERT_TRUE(BuiltInDemo(demo));
    PlayBack(demo);
    EXPECT_EQ(PlaybackScore(), demo.score)
        << "the rules changed: make it again with tools/make-demo-replay.sh";
}

TEST_F(KeptGame, KeepsTheTablesReplaysAndTheNewestOthers) {
    std::string whyNot;
    ASSERT_TRUE(PlatformMakeFolder(ReplayFolder(), whyNot));
    Replay other;
    ASSERT_TRUE(BuiltInDemo(other));
    other.game = GameVersion();
    const char* const kOlder[] = {"1999-01-01_00-00-01-5", "1999-01-01_00-00-02-5",
                                  "1999-01-01_00-00-03-5", "1999-01-01_00-00-04-5"};
    for (const char* name : kOlder) {
        WriteText(ReplayFolder() + name + ".replay", FormatReplay(other));
    }
    WriteText(ReplayFolder() + "notes.txt", "not a replay, not the game's to remove");
    WriteText("./poo.cfg", "replays_kept=2\n");
    LoadSettings();
    PlayScenario();
    std::vector<std::string> kept = PlatformListFiles(ReplayFolder());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0], "1999-01-01_00-00-03-5.replay");
    EXPECT_EQ(kept[1], "1999-01-01_00-00-04-5.replay");
    EXPECT_TRUE(kept[2].ends_with("-140.replay")) << kept[2];
    EXPECT_EQ(kept[3], "notes.txt");
}

TEST_F(KeptGame, AGameLeftByClosingTheWindowIsKept) {
    StartAtTheTitle();
    Choose(ItemNewGame);
    Passes(600, {DIK_RIGHT});
    CloseWindowAndFinish();
    Replay replay = TheKeptReplay();
    EXPECT_GT(replay.frameDeltas.size(), 600u);
    EXPECT_EQ(replay.entry, 0);
}

TEST_F(KeptGame, AReplayThatCannotBeWrittenIsToldAndTheTableStillSaved) {
    WriteText("./replays", "a file where the folder would be");
    PlayScenario();
    EXPECT_NE(ReadText("HIGHSCORE.DAT").find("Zorp"), std::string::npos);
    EXPECT_EQ(ReadText("replays"), "a file where the folder would be");
}

}  // namespace
